/*
 * Decodes a dialog template in one forward pass, in either the plain or the extended layout. Each
 * read moves the reader on, so fields nobody keeps (help ids, extended styles, menu, creation
 * data) must still be read, in stored order, or every later field would be taken from the wrong
 * place.
 */
#include "posix/ui/dialog_template.h"

#include "interface/window_styles.h"
#include "posix/ui/byte_reader.h"

namespace zl::posix::ui {
namespace {

constexpr WORD kExtendedSignature = 0xFFFF;

// The predefined control classes, by the numbers a template may store them as.
WString ClassName(const NameOrNumber& stored, ByteReader& reader) {
  if (!stored.isNumber) return stored.text;
  switch (stored.number) {
    case 0x80: return u"Button";
    case 0x81: return u"Edit";
    case 0x82: return u"Static";
    case 0x83: return u"ListBox";
    case 0x84: return u"ScrollBar";
    case 0x85: return u"ComboBox";
  }
  reader.Fail("a control's class is the unknown number " + std::to_string(stored.number));
}

// The dialog itself and its items store their placement in this same order, in both layouts.
void ReadPlacement(ByteReader& reader, INT& x, INT& y, INT& cx, INT& cy) {
  x = reader.Short("x");
  y = reader.Short("y");
  cx = reader.Short("the width");
  cy = reader.Short("the height");
}

// Class, title and creation data, which follow every item's fixed part.
void ReadItemTail(ByteReader& reader, ControlTemplate& control) {
  control.className = ClassName(reader.NameOrNumberField("a control's class"), reader);
  const NameOrNumber title = reader.NameOrNumberField("a control's title");
  if (!title.isNumber) control.text = title.text;
  // The inner call takes the size word first; the bytes it counts are then stepped over.
  reader.Bytes(reader.Word("the creation data size"), "the creation data");
}

ControlTemplate ReadItem(ByteReader& reader, bool extended) {
  // Items start on a 4-byte boundary, while the texts before them can end between two.
  reader.Align(4);
  ControlTemplate control;
  // The layouts differ in order as well as length: the extended one puts the style after the
  // extended style and has a 32-bit id, the plain one starts with the style and has a 16-bit id.
  if (extended) {
    reader.Dword("a control's help id");
    reader.Dword("a control's extended style");
    control.style = reader.Dword("a control's style");
    ReadPlacement(reader, control.x, control.y, control.cx, control.cy);
    control.id = static_cast<INT>(reader.Dword("a control's id"));
  } else {
    control.style = reader.Dword("a control's style");
    reader.Dword("a control's extended style");
    ReadPlacement(reader, control.x, control.y, control.cx, control.cy);
    control.id = reader.Word("a control's id");
  }
  ReadItemTail(reader, control);
  return control;
}

}  // namespace

DialogTemplate ReadDialogTemplate(UINT id, std::span<const BYTE> data) {
  ByteReader reader(data, "dialog " + std::to_string(id));
  DialogTemplate dialog;
  dialog.id = id;
  // An extended template starts with version 1 and the signature, a plain one with its style.
  const DWORD first = reader.Dword("the style");
  // 0xFFFF0001 has the signature in its high word and version 1 in its low word; a plain style
  // such as 0x80C80000 has 0x80C8 there.
  const bool extended = first >> 16 == kExtendedSignature;
  if (extended) {
    if ((first & 0xFFFF) != 1) reader.Fail("an extended template of version " + std::to_string(first & 0xFFFF));
    reader.Dword("the help id");
    reader.Dword("the extended style");
    dialog.style = reader.Dword("the style");
  } else {
    dialog.style = first;
    reader.Dword("the extended style");
  }
  const WORD count = reader.Word("the number of controls");
  ReadPlacement(reader, dialog.x, dialog.y, dialog.cx, dialog.cy);
  reader.NameOrNumberField("the menu");
  reader.NameOrNumberField("the window class");
  dialog.caption = reader.Text("the caption");
  // The font fields exist only with this style bit. Read without it, they would swallow the start
  // of the first item.
  if ((dialog.style & DS_SETFONT) != 0) {
    dialog.fontSize = reader.Word("the font size");
    if (extended) {
      reader.Word("the font weight");
      reader.Byte("the italic flag");
      reader.Byte("the character set");
    }
    dialog.fontName = reader.Text("the font name");
  }
  for (WORD i = 0; i < count; ++i) dialog.controls.push_back(ReadItem(reader, extended));
  return dialog;
}

}  // namespace zl::posix::ui
