// Reading compiled resource files: a small file in the plain dialog template format (the
// modules' own resources use the extended one) reads completely, and truncated or lying
// resources are refused with what was being read, never read past their bytes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "interface/window_styles.h"
#include "posix/ui/module_resources.h"
#include "test_text.h"

namespace zl::testing {
namespace {

using posix::ui::ModuleResources;

struct Bytes : std::vector<BYTE> {
  Bytes() = default;
  explicit Bytes(std::size_t zeros) : std::vector<BYTE>(zeros) {}
  Bytes& Word(unsigned value) {
    push_back(static_cast<BYTE>(value));
    push_back(static_cast<BYTE>(value >> 8));
    return *this;
  }
  Bytes& Dword(DWORD value) { return Word(value & 0xFFFF).Word(value >> 16); }
  Bytes& Text(std::u16string_view text) {
    for (const char16_t unit : text) Word(unit);
    return Word(0);
  }
  Bytes& Align() {
    while (size() % 4 != 0) push_back(0);
    return *this;
  }
  Bytes& Append(const std::vector<BYTE>& more) {
    insert(end(), more.begin(), more.end());
    return *this;
  }
};

constexpr WORD kButtonAtom = 0x80;

// Dialog 7: a plain template with a button (its class by number, two bytes of creation
// data) and a list view (its class by name, a resource number as its title).
Bytes PlainDialog(WORD controlCount, WORD buttonClass) {
  Bytes dialog;
  dialog.Dword(DS_SETFONT | WS_POPUP | WS_CAPTION).Dword(0).Word(controlCount);
  dialog.Word(1).Word(2).Word(100).Word(50);
  dialog.Word(0).Word(0).Text(u"标题").Word(9).Text(u"宋体");
  dialog.Align().Dword(BS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE).Dword(0);
  dialog.Word(5).Word(6).Word(40).Word(14).Word(1);
  dialog.Word(0xFFFF).Word(buttonClass).Text(u"OK").Word(2).Word(0xABCD);
  dialog.Align().Dword(LVS_REPORT | WS_CHILD).Dword(0);
  dialog.Word(5).Word(24).Word(90).Word(20).Word(1052);
  dialog.Text(u"SysListView32").Word(0xFFFF).Word(5).Word(0);
  return dialog;
}

// String block 1, holding string 3 only.
Bytes StringBlock() {
  Bytes block;
  for (int i = 0; i < 16; ++i) {
    if (i != 3) {
      block.Word(0);
      continue;
    }
    block.Word(5);
    for (const char16_t unit : std::u16string_view(u"three")) block.Word(unit);
  }
  return block;
}

// Icon 9: a group of one 16 x 16 image, number 1.
Bytes IconGroup(WORD type, WORD image) {
  Bytes group;
  group.Word(0).Word(type).Word(1);
  group.push_back(16);
  group.push_back(16);
  group.push_back(0);
  group.push_back(0);
  return group.Word(1).Word(32).Dword(999).Word(image);  // a byte count the reader ignores
}

const Bytes kIconImage = [] {
  Bytes image;
  image.Dword(40).Dword(16).Dword(32);
  return image;
}();

// Bitmap 4: a BITMAPINFOHEADER that says it is headerSize bytes, and four bytes of pixels.
Bytes Bitmap(DWORD headerSize) {
  Bytes dib;
  dib.Dword(headerSize).Dword(1).Dword(1).Word(1).Word(24);
  while (dib.size() < 44) dib.push_back(0);
  return dib;
}

void AddEntry(Bytes& file, const Bytes& type, const Bytes& name, const std::vector<BYTE>& data) {
  Bytes header;
  header.Append(type).Append(name).Align();
  header.Dword(0).Word(0x30).Word(0x0804).Dword(0).Dword(0);
  file.Dword(static_cast<DWORD>(data.size())).Dword(static_cast<DWORD>(8 + header.size()));
  file.Append(header).Append(data).Align();
}

Bytes Number(WORD number) { return Bytes().Word(0xFFFF).Word(number); }

// The parts of the fixture file, each replaced by a case that breaks it.
struct Parts {
  Bytes dialog = PlainDialog(2, kButtonAtom);
  bool dialogTwice = false;
  WORD stringBlockNumber = 1;
  Bytes strings = StringBlock();
  Bytes group = IconGroup(1, 1);
  Bytes bitmap = Bitmap(40);
  Bytes tail;  // after the last resource

  Bytes File() const {
    Bytes file;
    AddEntry(file, Number(0), Number(0), {});  // the empty entry that opens every file
    AddEntry(file, Number(5), Number(7), dialog);
    if (dialogTwice) AddEntry(file, Number(5), Number(7), dialog);
    AddEntry(file, Number(6), Number(stringBlockNumber), strings);
    AddEntry(file, Bytes().Text(u"CUSTOM"), Number(1), Bytes().Dword(1));  // a named type is passed over
    AddEntry(file, Number(3), Number(1), kIconImage);
    AddEntry(file, Number(14), Number(9), group);
    AddEntry(file, Number(2), Number(4), bitmap);
    return file.Append(tail);
  }
};

std::unique_ptr<ModuleResources> Read(const Bytes& file, std::string* error) {
  const ZlResourceBundle bundle{"fixture.res", file.data(), file.size(), "digest"};
  return ModuleResources::Read(bundle, error);
}

TEST(CompiledResourceFile, ReadsPlainTemplatesStringsIconsAndBitmaps) {
  std::string error;
  const auto resources = Read(Parts().File(), &error);
  ASSERT_NE(resources, nullptr) << error;

  ASSERT_EQ(resources->Dialogs().size(), 1u);
  const posix::ui::DialogTemplate* dialog = resources->Dialog(7);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->style, DS_SETFONT | WS_POPUP | WS_CAPTION);
  EXPECT_EQ(U8(dialog->caption), "标题");
  EXPECT_EQ(U8(dialog->fontName), "宋体");
  EXPECT_EQ(dialog->fontSize, 9);
  EXPECT_EQ(dialog->cx, 100);
  ASSERT_EQ(dialog->controls.size(), 2u);
  const auto& button = dialog->controls[0];
  EXPECT_EQ(U8(button.className), "Button");
  EXPECT_EQ(U8(button.text), "OK");
  EXPECT_EQ(button.id, 1);
  EXPECT_EQ(button.style, BS_DEFPUSHBUTTON | WS_CHILD | WS_VISIBLE);
  const auto& list = dialog->controls[1];  // found after the button's creation data
  EXPECT_EQ(U8(list.className), "SysListView32");
  EXPECT_EQ(list.text, u"");
  EXPECT_EQ(list.id, 1052);
  EXPECT_EQ(list.y, 24);

  ASSERT_NE(resources->String(3), nullptr);
  EXPECT_EQ(U8(*resources->String(3)), "three");
  EXPECT_EQ(resources->String(2), nullptr);  // empty in the block: not defined

  EXPECT_EQ(resources->Bitmap(4).size(), 44u);
  // The icon comes back as the .ico file: directory, one 16-byte entry, the image.
  const std::span<const BYTE> icon = resources->IconFile(9);
  ASSERT_EQ(icon.size(), 6u + 16u + kIconImage.size());
  EXPECT_EQ(icon[4], 1);                   // one image
  EXPECT_EQ(icon[6], 16);                  // 16 pixels wide
  EXPECT_EQ(icon[14], kIconImage.size());  // the image's real size
  EXPECT_EQ(icon[18], 22);                 // at offset 22
  EXPECT_TRUE(std::equal(kIconImage.begin(), kIconImage.end(), icon.begin() + 22));
}

TEST(CompiledResourceFile, TruncatedOrLyingResourcesAreRefusedWithWhatWasRead) {
  struct Case {
    const char* what;
    std::function<void(Parts&)> fault;
    const char* error;
  } cases[] = {
      {"a control more than there are", [](Parts& p) { p.dialog = PlainDialog(3, kButtonAtom); },
       "dialog 7: a control's style needs 4 bytes"},
      {"an unknown class number", [](Parts& p) { p.dialog = PlainDialog(2, 0x99); },
       "dialog 7: a control's class is the unknown number 153"},
      {"a caption without its end", [](Parts& p) { p.dialog.resize(24); }, "dialog 7: the caption needs 2 bytes"},
      {"an extended template of another version", [](Parts& p) { p.dialog = Bytes().Word(2).Word(0xFFFF).Dword(0); },
       "an extended template of version 2"},
      {"a dialog defined twice", [](Parts& p) { p.dialogTwice = true; }, "dialog 7 is defined twice"},
      {"a string longer than its block", [](Parts& p) { p.strings.resize(12); },
       "string block 1: a string needs 10 bytes"},
      {"string block 0", [](Parts& p) { p.stringBlockNumber = 0; }, "numbered from 1 to 4096"},
      {"a group that is no icon directory", [](Parts& p) { p.group = IconGroup(2, 1); },
       "icon 9: the group is not an icon directory"},
      {"a group naming a missing image", [](Parts& p) { p.group = IconGroup(1, 2); }, "icon 9: image 2 is missing"},
      {"a truncated group", [](Parts& p) { p.group.resize(10); }, "icon 9: an image's size and colours needs 8 bytes"},
      {"a bitmap header larger than the bitmap", [](Parts& p) { p.bitmap = Bitmap(400); },
       "bitmap 4: the header claims 400 bytes"},
      {"a header larger than the file", [](Parts& p) { p.tail.Dword(0).Dword(32).Word(0xFFFF).Word(2); },
       "fixture.res: the header at offset"},
      {"a header smaller than its sizes", [](Parts& p) { p.tail.Dword(0).Dword(4); }, "the sizes needs 8 bytes"},
      {"data past the end",
       [](Parts& p) { p.tail.Dword(100).Dword(32).Append(Number(2)).Append(Number(5)).Append(Bytes(16)); },
       "fixture.res: the resource's data needs 100 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parts parts;
    c.fault(parts);
    std::string error;
    EXPECT_EQ(Read(parts.File(), &error), nullptr);
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  std::string error;
  EXPECT_EQ(Read(Bytes(), &error), nullptr);
  EXPECT_EQ(error, "fixture.res: the file is empty");
}

}  // namespace
}  // namespace zl::testing
