// Dialog text drawn with FreeType in the dialog font that fontconfig finds (font_lookup.h),
// as DrawText and TextOut show it with the 9-point dialog font at 96 DPI: 12-pixel em,
// greyscale antialiasing, integer advances, no kerning.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "posix/ui/gfx/geometry.h"
#include "posix/ui/gfx/picture.h"
#include "posix/ui/gfx/rgb.h"
#include "posix/ui/gfx/sys_colors.h"

namespace zl::posix::gfx {

// 9 points at 96 dots per inch: -MulDiv(9, 96, 72) as a LOGFONT height, i.e. the em.
inline constexpr int kDialogFontPixels = 12;

// DrawText flags, with their Windows names and values.
inline constexpr unsigned DT_TOP = 0x0000;
inline constexpr unsigned DT_LEFT = 0x0000;
inline constexpr unsigned DT_CENTER = 0x0001;
inline constexpr unsigned DT_RIGHT = 0x0002;
inline constexpr unsigned DT_VCENTER = 0x0004;  // with DT_SINGLELINE only, as in Windows
inline constexpr unsigned DT_BOTTOM = 0x0008;   // with DT_SINGLELINE only, as in Windows
inline constexpr unsigned DT_WORDBREAK = 0x0010;
inline constexpr unsigned DT_SINGLELINE = 0x0020;
inline constexpr unsigned DT_NOCLIP = 0x0100;
inline constexpr unsigned DT_CALCRECT = 0x0400;
inline constexpr unsigned DT_NOPREFIX = 0x0800;
inline constexpr unsigned DT_HIDEPREFIX = 0x00100000;
inline constexpr unsigned DT_PREFIXONLY = 0x00200000;

struct TextOptions {
  int pixel_height = kDialogFontPixels;  // the em in pixels (1 to 256)
  std::string font_path;                 // empty: the dialog font fontconfig finds
  int face_index = 0;                    // in a collection (.ttc), with font_path
};

struct TextSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const TextSize&, const TextSize&) = default;
};

// Where DrawInRect puts its text: for each line, the characters shown (prefixes resolved,
// line breaks and the spaces at a wrap removed), its top-left corner, its width, and the
// span of the underlined (accelerator) character if the line has one.
struct TextLine {
  std::u32string text;
  int x = 0;
  int y = 0;
  int width = 0;
  int underline_left = 0;  // [underline_left, underline_right): empty when equal
  int underline_right = 0;
};
struct TextLayout {
  std::vector<TextLine> lines;
  int line_height = 0;
  int underline_offset = 0;  // the underline row, counted from a line's top
  Rect bounds;               // the lines' extent (DT_CALCRECT's answer for the rect)
};

// Holds FreeType and the loaded faces (shared by renderers made with WithPixelHeight) and
// a cache of rendered glyphs. Not for use from several threads at once.
class TextRenderer {
 public:
  // Loads the font. nullopt with the reason in error when fontconfig finds no dialog font
  // or FreeType cannot read it.
  static std::optional<TextRenderer> Open(const TextOptions& options, std::string* error);
  static std::optional<TextRenderer> Open(std::string* error) { return Open(TextOptions{}, error); }

  TextRenderer(TextRenderer&&) noexcept;
  TextRenderer& operator=(TextRenderer&&) noexcept;
  ~TextRenderer();

  // A renderer of the same face at another em size, sharing the loaded face.
  std::optional<TextRenderer> WithPixelHeight(int pixel_height, std::string* error) const;

  const std::string& FontPath() const;
  int PixelHeight() const;
  // The font's metrics at this size as TEXTMETRIC gives them (from the OS/2 table's
  // usWinAscent and usWinDescent): Ascent() above the baseline, Descent() below,
  // LineHeight() = Ascent() + Descent(), the distance between lines of DrawText.
  int Ascent() const;
  int Descent() const;
  int LineHeight() const;
  // The advance of one character, in whole pixels.
  int Advance(char32_t c) const;

  // GetTextExtentPoint32: the width of the text on one line (every character counted,
  // '&' included) and the line height.
  TextSize Measure(std::u16string_view text) const;
  // TextOut with TA_TOP | TA_LEFT and a transparent background: the line's top-left
  // corner at (x, y), every character drawn (no prefix or line-break processing).
  void Draw(Picture& picture, std::u16string_view text, int x, int y, Rgb colour) const;

  // Where DrawText would put the text in rect with flags (see TextLayout):
  // - '&' marks an accelerator unless DT_NOPREFIX: a single '&' is hidden and the next
  //   character underlined (the last such one on a line, as Windows does), "&&" shows one
  //   '&', a '&' ending the text is shown;
  // - DT_SINGLELINE: one line, line breaks not shown; otherwise "\r\n", "\n" and "\r"
  //   break lines, and DT_WORDBREAK wraps lines wider than rect: after spaces (which are
  //   dropped at the break) and between any two characters where one is CJK, except
  //   before closing punctuation (，。、）」 and the like) and after opening punctuation; a
  //   word that fits no line is kept whole;
  // - DT_LEFT, DT_CENTER, DT_RIGHT align each line; DT_VCENTER and DT_BOTTOM place a
  //   single line vertically (multi-line text starts at the top, as in Windows).
  TextLayout Layout(const Rect& rect, std::u16string_view text, unsigned flags) const;
  // DrawText: draws the text in colour with its accelerator underline (one pixel high,
  // under the character's whole advance; none with DT_HIDEPREFIX, only it with
  // DT_PREFIXONLY), clipped to rect unless DT_NOCLIP. Answers the height of the text.
  // With DT_CALCRECT nothing is drawn (see CalcRect).
  int DrawInRect(Picture& picture, const Rect& rect, std::u16string_view text, unsigned flags,
                 Rgb colour = SysColor(COLOR_WINDOWTEXT)) const;
  // DT_CALCRECT: rect with its right and bottom moved to fit the text.
  Rect CalcRect(const Rect& rect, std::u16string_view text, unsigned flags) const;
  // Disabled text as the classic theme embosses it: the text in COLOR_BTNHIGHLIGHT one
  // pixel right and down, then in COLOR_BTNSHADOW in place.
  int DrawDisabledInRect(Picture& picture, const Rect& rect, std::u16string_view text, unsigned flags) const;

 private:
  struct Impl;
  explicit TextRenderer(std::unique_ptr<Impl> impl);
  void DrawLine(Picture& picture, std::u32string_view line, int x, int y, Rgb colour) const;

  std::unique_ptr<Impl> impl_;
};

}  // namespace zl::posix::gfx
