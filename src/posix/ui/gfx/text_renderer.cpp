/*
 * Turns UTF-16 text into positioned lines and draws them by blending FreeType glyph coverage into
 * a picture. A renderer is opened on a font file, prepares one size and its metrics, and then
 * renders each character on first use into a cache that measuring, layout and drawing share.
 * Layout decodes the text, resolves prefixes, cuts paragraphs, wraps them and aligns the lines;
 * DrawInRect and CalcRect both start from its result, so measured and drawn text agree. Renderers
 * made from one another share the FreeType face but have separate sizes, so a size must be
 * activated before the face is used.
 */
#include "posix/ui/gfx/text_renderer.h"

#include "posix/ui/gfx/font_lookup.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <utility>

namespace zl::posix::gfx {
namespace {

void Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// The number is included in either case, so the message still identifies the error when FreeType
// was built without error strings.
std::string FreeTypeError(FT_Error code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(code));
  const char* name = FT_Error_String(code);  // null unless FreeType keeps error strings
  return name ? std::string(name) + " (" + text + ")" : std::string("error ") + text;
}

// FreeType and the faces it has loaded, by file and index; shared by the renderers of one
// family of sizes and released with the last of them.
class FontLibrary {
 public:
  static std::shared_ptr<FontLibrary> Create(std::string* error) {
    // The constructor is private, which rules out std::make_shared; going through Create means no
    // caller gets a library that failed to start.
    auto library = std::shared_ptr<FontLibrary>(new FontLibrary);
    if (const FT_Error code = FT_Init_FreeType(&library->library_); code != 0) {
      // Cleared so that the destructor, which runs when library goes out of scope here, does not
      // shut down a FreeType that never started.
      library->library_ = nullptr;
      Fail(error, "FreeType cannot start: " + FreeTypeError(code));
      return nullptr;
    }
    return library;
  }

  // Faces go first, because FT_Done_FreeType destroys what still belongs to the library and would
  // leave the stored handles dangling.
  ~FontLibrary() {
    for (auto& [key, face] : faces_) FT_Done_Face(face);
    if (library_) FT_Done_FreeType(library_);
  }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face, loaded on first use.
  FT_Face Face(const std::string& path, int index, std::string* error) {
    // The index is part of the key because one collection file holds several faces under the same
    // path.
    const auto key = std::make_pair(path, index);
    if (const auto found = faces_.find(key); found != faces_.end()) return found->second;
    FT_Face face = nullptr;
    if (const FT_Error code = FT_New_Face(library_, path.c_str(), index, &face); code != 0) {
      Fail(error, "FreeType cannot open face " + std::to_string(index) + " of " + path + ": " + FreeTypeError(code));
      return nullptr;
    }
    // Renderers ask for arbitrary pixel heights, which a font with only fixed bitmap sizes cannot
    // supply. The face is not in the map yet, so it has to be released here.
    if (!FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      Fail(error, path + " is not a scalable font");
      return nullptr;
    }
    // From here the map owns the face; callers borrow it and must keep the FontLibrary alive while
    // they use it. Failures are not stored, so a later request tries the file again.
    faces_.emplace(key, face);
    return face;
  }

 private:
  FontLibrary() = default;

  FT_Library library_ = nullptr;
  std::map<std::pair<std::string, int>, FT_Face> faces_;
};

// One rendered character: coverage rows (0 to 255), placed relative to the pen on the
// baseline.
struct Glyph {
  int left = 0;  // from the pen to the bitmap's first column
  int top = 0;   // from the baseline up to the bitmap's first row
  int width = 0;
  int rows = 0;
  int advance = 0;  // whole pixels
  std::vector<uint8_t> coverage;
};

// Turns UTF-16 into one element per code point, so that later steps can treat an element as a
// character. The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate
// without its partner becomes U+FFFD and the unit after it is still decoded on its own.
std::u32string Decode(std::u16string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      out.push_back(0xFFFD);  // an unpaired surrogate
    } else {
      out.push_back(unit);
    }
  }
  return out;
}

// ---- Line breaking ----------------------------------------------------------------------

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

// Scripts written without spaces, where a line may break between any two characters.
bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul Jamo
         (c >= 0x2E80 && c <= 0x303F) ||  // radicals, Kangxi, CJK symbols and punctuation
         (c >= 0x3040 && c <= 0x31FF) ||  // kana, Bopomofo, Hangul compatibility, ...
         (c >= 0x3200 && c <= 0x4DBF) ||  // enclosed, compatibility, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // unified ideographs
         (c >= 0xA000 && c <= 0xA4CF) ||  // Yi
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width and half-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographic planes
}

// Closing punctuation: no line starts with it.
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"!),.:;?]}¢°’”‰′″℃、。〉》」』】〕〗〙〛︰︱︳︴︶︸︺︼︾﹀﹂﹄﹏﹐﹑﹒﹔﹕﹖﹗﹚﹜﹞！），．：；？］｝｡｣､･ー…‥";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Opening punctuation: no line ends with it.
bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view kOpening = U"([{£¥‘“〈《「『【〔〖〘〚﹙﹛﹝（［｛｢￡￥";
  return kOpening.find(c) != std::u32string_view::npos;
}

// A character left after prefix processing; the mark stays with it through wrapping, so the
// underline lands on whichever line the character ends up on.
struct Item {
  char32_t c;
  bool underline;
};

// Whether a wrapped line may end before items[i] (0 < i).
bool CanBreakBefore(const std::vector<Item>& items, std::size_t i) {
  // Reads items[i - 1], so i must be at least 1. The order of the tests below decides which rule
  // wins.
  const char32_t previous = items[i - 1].c;
  const char32_t current = items[i].c;
  if (IsSpace(current)) return false;  // spaces stay at the end of the line they follow
  if (IsSpace(previous)) return true;
  // Tested after the spaces, so "a )" may break before the parenthesis, and before the CJK rule,
  // so an ideograph followed by ")" may not.
  if (NoBreakBefore(current) || NoBreakAfter(previous)) return false;
  // Two neighbouring Latin letters give no break, which keeps words whole; a letter next to an
  // ideograph does.
  return IsCjk(previous) || IsCjk(current);
}

}  // namespace

// State of one renderer: a borrowed face, its own size object on that face, the metrics in pixels
// and the glyph cache. The library pointer is what keeps the face alive.
struct TextRenderer::Impl {
  std::shared_ptr<FontLibrary> library;
  FT_Face face = nullptr;
  FT_Size size = nullptr;
  std::string path;
  int face_index = 0;
  int pixel_height = 0;
  int ascent = 0;
  int descent = 0;
  int underline_offset = 0;
  // Mutable because const calls such as Measure fill it. Entries are valid only for this pixel
  // height, so each renderer has its own cache.
  mutable std::unordered_map<char32_t, Glyph> glyphs;

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  // The size belongs to the face and must go before it. This body runs before the library member
  // is released, so the face still exists here.
  ~Impl() {
    if (size) FT_Done_Size(size);
  }

  // Makes a size object of pixel_height on face and reads the metrics.
  bool Prepare(std::string* error) {
    if (pixel_height < 1 || pixel_height > 256) {
      Fail(error, "text height of " + std::to_string(pixel_height) + " pixels is outside 1 to 256");
      return false;
    }
    if (const FT_Error code = FT_New_Size(face, &size); code != 0) {
      size = nullptr;
      Fail(error, "FreeType cannot make a size for " + path + ": " + FreeTypeError(code));
      return false;
    }
    // FT_Set_Pixel_Sizes changes the face's active size. Without this call it would rescale the
    // size of another renderer sharing the face.
    FT_Activate_Size(size);
    if (const FT_Error code = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_height)); code != 0) {
      Fail(error,
           "FreeType cannot scale " + path + " to " + std::to_string(pixel_height) + " pixels: " + FreeTypeError(code));
      return false;
    }
    const long units = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    // Scales font units to pixels, rounding up so that the line has room for the full extent. With
    // 2048 units per em and 12 pixels, 1900 units are 11.13 pixels and give (22800 + 2047) / 2048
    // = 12.
    const auto scale_up = [&](long value) { return static_cast<int>((value * pixel_height + units - 1) / units); };
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
      ascent = scale_up(os2->usWinAscent);
      descent = scale_up(os2->usWinDescent);
    } else {
      // Without usable OS/2 values, FreeType's scaled metrics serve instead. They are in 64ths of
      // a pixel, and adding 63 before the shift rounds up: 736 (11.5 pixels) becomes 12. The
      // descender is negative below the baseline, hence the sign change.
      ascent = static_cast<int>((size->metrics.ascender + 63) >> 6);
      descent = static_cast<int>((-size->metrics.descender + 63) >> 6);
    }
    // FreeType gives the underline position as negative below the baseline. At 2048 units and 12
    // pixels, -200 becomes (2400 + 1024) / 2048 = 1 row below it.
    const long below = -static_cast<long>(face->underline_position);
    const int underline = static_cast<int>((below * pixel_height + units / 2) / units);
    // Counted from the top of the line. The clamp keeps the underline at or below the baseline
    // and, when descent is at least 1, inside the line's own height.
    underline_offset = ascent + std::clamp(underline, 0, std::max(0, descent - 1));
    return true;
  }

  // Renders the character on first use and answers from the cache afterwards. The reference stays
  // valid while more glyphs are added, since unordered_map does not move its elements. A character
  // that fails to load is cached as an empty glyph with advance 0, so it draws nothing and is not
  // tried again.
  const Glyph& GlyphFor(char32_t c) const {
    if (const auto found = glyphs.find(c); found != glyphs.end()) return found->second;
    Glyph glyph;
    // Another renderer sharing the face may have activated its own size since the last call.
    FT_Activate_Size(size);
    if (FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) == 0) {
      const FT_GlyphSlot slot = face->glyph;
      const FT_Bitmap& bitmap = slot->bitmap;
      glyph.left = slot->bitmap_left;
      glyph.top = slot->bitmap_top;
      glyph.width = static_cast<int>(bitmap.width);
      glyph.rows = static_cast<int>(bitmap.rows);
      // Rounds the advance from 64ths to the nearest whole pixel: 422 (about 6.6) becomes 454 >> 6
      // = 7.
      glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
      // Fills the buffer with zeros, so a bitmap in a pixel mode not handled below stays invisible
      // but still advances the pen.
      glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.rows));
      const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
      for (int row = 0; row < glyph.rows; ++row) {
        // A negative pitch stores the rows bottom-up.
        const int stored = bitmap.pitch < 0 ? glyph.rows - 1 - row : row;
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(stored) * pitch;
        uint8_t* target = glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
        for (int column = 0; column < glyph.width; ++column) {
          if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            // One bit per pixel, highest bit first: column 10 is bit 5 of byte 1.
            target[column] = ((source[column / 8] >> (7 - column % 8)) & 1) ? 255 : 0;
          } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // Stretches the bitmap's grey range to 0 to 255; with the usual 256 levels the values
            // stay as they are.
            const int levels = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
            target[column] = static_cast<uint8_t>(source[column] * 255 / levels);
          }
        }
      }
    }
    return glyphs.emplace(c, std::move(glyph)).first->second;
  }
};

// The special members are defined here because Impl is incomplete in the header and unique_ptr
// needs the full type to delete it. A renderer that has been moved from holds no Impl, so it may
// only be assigned to or destroyed.
TextRenderer::TextRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TextRenderer::TextRenderer(TextRenderer&&) noexcept = default;
TextRenderer& TextRenderer::operator=(TextRenderer&&) noexcept = default;
TextRenderer::~TextRenderer() = default;

std::optional<TextRenderer> TextRenderer::Open(const TextOptions& options, std::string* error) {
  FontFile file{options.font_path, options.face_index};
  if (file.path.empty()) {
    std::string why;
    std::optional<FontFile> found = FindDialogFont(FontQuery{}, &why);
    if (!found) {
      Fail(error, why);
      return std::nullopt;
    }
    // Replaces the index too, so options.face_index counts only together with a given font_path.
    file = std::move(*found);
  }
  auto impl = std::make_unique<Impl>();
  impl->library = FontLibrary::Create(error);
  if (!impl->library) return std::nullopt;
  impl->face = impl->library->Face(file.path, file.index, error);
  if (!impl->face) return std::nullopt;
  impl->path = file.path;
  impl->face_index = file.index;
  impl->pixel_height = options.pixel_height;
  // When this fails, the Impl's destructor releases a size that was already made, and the library
  // goes with it.
  if (!impl->Prepare(error)) return std::nullopt;
  return TextRenderer(std::move(impl));
}

// Copies the library pointer and makes a new size with an empty glyph cache. The new renderer
// therefore stays usable after the one it came from is destroyed.
std::optional<TextRenderer> TextRenderer::WithPixelHeight(int pixel_height, std::string* error) const {
  auto impl = std::make_unique<Impl>();
  impl->library = impl_->library;
  impl->face = impl_->face;
  impl->path = impl_->path;
  impl->face_index = impl_->face_index;
  impl->pixel_height = pixel_height;
  if (!impl->Prepare(error)) return std::nullopt;
  return TextRenderer(std::move(impl));
}

const std::string& TextRenderer::FontPath() const { return impl_->path; }
int TextRenderer::PixelHeight() const { return impl_->pixel_height; }
int TextRenderer::Ascent() const { return impl_->ascent; }
int TextRenderer::Descent() const { return impl_->descent; }
int TextRenderer::LineHeight() const { return impl_->ascent + impl_->descent; }
int TextRenderer::Advance(char32_t c) const { return impl_->GlyphFor(c).advance; }

// A surrogate pair counts as one character. Line breaks are measured like other characters and do
// not start a new line.
TextSize TextRenderer::Measure(std::u16string_view text) const {
  int width = 0;
  for (const char32_t c : Decode(text)) width += Advance(c);
  return {width, LineHeight()};
}

void TextRenderer::Draw(Picture& picture, std::u16string_view text, int x, int y, Rgb colour) const {
  DrawLine(picture, Decode(text), x, y, colour);
}

// Takes y as the top of the line and places each glyph from the baseline: with y = 10, ascent 12
// and glyph top 9, its first row is 13. A negative glyph.left makes the bitmap start to the left
// of the pen.
void TextRenderer::DrawLine(Picture& picture, std::u32string_view line, int x, int y, Rgb colour) const {
  const int baseline = y + impl_->ascent;
  int pen = x;
  for (const char32_t c : line) {
    const Glyph& glyph = impl_->GlyphFor(c);
    const int left = pen + glyph.left;
    const int top = baseline - glyph.top;
    for (int row = 0; row < glyph.rows; ++row) {
      const uint8_t* coverage = glyph.coverage.data() + static_cast<std::size_t>(row) * glyph.width;
      for (int column = 0; column < glyph.width; ++column) {
        picture.Blend(left + column, top + row, colour, coverage[column]);
      }
    }
    pen += glyph.advance;
  }
}

TextLayout TextRenderer::Layout(const Rect& rect, std::u16string_view text, unsigned flags) const {
  const std::u32string chars = Decode(text);
  const bool single_line = (flags & DT_SINGLELINE) != 0;

  // Prefixes resolved, and the text cut into paragraphs at line breaks.
  std::vector<std::vector<Item>> paragraphs(1);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    char32_t c = chars[i];
    bool underline = false;
    // "a&b&&c" becomes a, underlined b, & and c. The size test leaves a final '&' as an ordinary
    // character.
    if (c == U'&' && !(flags & DT_NOPREFIX) && i + 1 < chars.size()) {
      c = chars[++i];
      underline = c != U'&';
    }
    if (IsLineBreak(c)) {
      // The break is dropped without a space in its place, so the characters around it become
      // neighbours.
      if (single_line) continue;
      if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
      // "a\n" is one paragraph, while "a\n\n" is two, the second of them empty.
      if (i + 1 < chars.size()) paragraphs.emplace_back();  // a final break adds no line
      continue;
    }
    paragraphs.back().push_back({c, underline});
  }

  // Lines: [begin, end) of a paragraph's items.
  struct Span {
    const std::vector<Item>* items;
    std::size_t begin;
    std::size_t end;
  };
  // Spans point into paragraphs, which must not change from here on.
  std::vector<Span> spans;
  const bool wrap = (flags & DT_WORDBREAK) && !single_line;
  const int limit = rect.Width();
  for (const std::vector<Item>& items : paragraphs) {
    if (!wrap || items.empty()) {
      // An empty paragraph still gets a span, so blank lines take up height and empty text yields
      // one empty line.
      spans.push_back({&items, 0, items.size()});
      continue;
    }
    // Greedy wrap. With 10-pixel characters and a limit of 50, "ab cde fg" overflows at 'e'; the
    // last break was before 'c', so the first line is "ab " and the next starts at 'c'. That one
    // overflows at 'g' and ends before 'f'.
    std::size_t start = 0;
    while (start < items.size()) {
      int width = 0;
      std::size_t last_break = start;
      std::size_t i = start;
      for (; i < items.size(); ++i) {
        // Recorded before the width test, so the line can also end directly before the character
        // that overflows, as between two ideographs.
        if (i > start && CanBreakBefore(items, i)) last_break = i;
        const int advance = Advance(items[i].c);
        // The first character is accepted whatever its width, so each pass moves forward even when
        // the rect is narrower than one character. Spaces never overflow, because those at the end
        // of a line are not shown.
        if (i > start && !IsSpace(items[i].c) && width + advance > limit) break;
        width += advance;
      }
      std::size_t end = items.size();
      if (i < items.size()) {
        if (last_break > start) {
          end = last_break;
        } else {  // nothing to break at: the word stays whole, up to its next break
          // A break before i has just been ruled out, so the search starts one further on.
          end = i + 1;
          while (end < items.size() && !CanBreakBefore(items, end)) ++end;
        }
      }
      spans.push_back({&items, start, end});
      start = end;
      while (start < items.size() && IsSpace(items[start].c)) ++start;  // dropped at the wrap
    }
  }

  TextLayout layout;
  layout.line_height = LineHeight();
  layout.underline_offset = impl_->underline_offset;
  int y = rect.top;
  // Half the spare height goes above the line: 23 pixels with a 15-pixel line moves it down by 4.
  // Text taller than the rect starts above it.
  if (single_line && (flags & DT_VCENTER)) {
    y = rect.top + (rect.Height() - layout.line_height) / 2;
  } else if (single_line && (flags & DT_BOTTOM)) {
    y = rect.bottom - layout.line_height;
  }
  for (const Span& span : spans) {
    // With wrapping on, the trimming also applies to a paragraph's last line, and it happens
    // before the width is summed, so hidden spaces do not shift centred or right-aligned text.
    std::size_t end = span.end;
    // The spaces a wrapped line ends with are not shown.
    if (wrap) {
      while (end > span.begin && IsSpace((*span.items)[end - 1].c)) --end;
    }
    TextLine line;
    // Offset from the start of the line, as line.x is known only once the width is; -1 means no
    // underline, since 0 is a valid offset.
    int underlined = -1;
    int pen = 0;
    for (std::size_t i = span.begin; i < end; ++i) {
      const Item& item = (*span.items)[i];
      const int advance = Advance(item.c);
      if (item.underline) {  // the last one on the line wins
        underlined = pen;
        line.underline_right = pen + advance;
      }
      line.text.push_back(item.c);
      pen += advance;
    }
    line.width = pen;
    if (flags & DT_CENTER) {
      // Text wider than the rect gets an x left of it, both here and with DT_RIGHT. DT_CENTER wins
      // when both flags are set.
      line.x = (rect.left + rect.right - line.width) / 2;
    } else if (flags & DT_RIGHT) {
      line.x = rect.right - line.width;
    } else {
      line.x = rect.left;
    }
    line.y = y;
    if (underlined >= 0) {
      line.underline_left = line.x + underlined;
      line.underline_right += line.x;
    }
    y += layout.line_height;
    layout.lines.push_back(std::move(line));
  }

  if (!layout.lines.empty()) {
    // Starts with zero width at the first line's x and widens to cover each line, since aligned
    // lines can start at different positions.
    Rect bounds{layout.lines[0].x, layout.lines[0].y, layout.lines[0].x, layout.lines.back().y + layout.line_height};
    for (const TextLine& line : layout.lines) {
      bounds.left = std::min(bounds.left, line.x);
      bounds.right = std::max(bounds.right, line.x + line.width);
    }
    layout.bounds = bounds;
  }
  return layout;
}

int TextRenderer::DrawInRect(Picture& picture, const Rect& rect, std::u16string_view text, unsigned flags,
                             Rgb colour) const {
  const TextLayout layout = Layout(rect, text, flags);
  // Measured from the top of rect, so space above a vertically centred line counts: in a rect from
  // 10 to 33, a 15-pixel line starts at 14 and the answer is 19.
  const int height = layout.lines.empty() ? 0 : layout.bounds.bottom - rect.top;
  if (flags & DT_CALCRECT) return height;
  // Held in an optional so that the scope exists only when clipping is wanted, yet lasts until the
  // function returns and covers all lines and underlines.
  std::optional<ClipScope> clip;
  if (!(flags & DT_NOCLIP)) clip.emplace(picture, rect);
  for (const TextLine& line : layout.lines) {
    if (!(flags & DT_PREFIXONLY)) DrawLine(picture, line.text, line.x, line.y, colour);
    if (line.underline_right > line.underline_left && !(flags & DT_HIDEPREFIX)) {
      const int row = line.y + layout.underline_offset;
      picture.FillRect(line.underline_left, row, line.underline_right, row + 1, colour);
    }
  }
  return height;
}

// Uses only the size of the layout, not its position: alignment flags do not move the result,
// unlike the height from DrawInRect. The wrap limit is still the width of rect, and the result can
// be wider when a word does not fit.
Rect TextRenderer::CalcRect(const Rect& rect, std::u16string_view text, unsigned flags) const {
  const TextLayout layout = Layout(rect, text, flags);
  int width = 0;
  for (const TextLine& line : layout.lines) width = std::max(width, line.width);
  return {rect.left, rect.top, rect.left + width,
          rect.top + static_cast<int>(layout.lines.size()) * layout.line_height};
}

int TextRenderer::DrawDisabledInRect(Picture& picture, const Rect& rect, std::u16string_view text,
                                     unsigned flags) const {
  // The highlight has to be drawn first, so that the shadow-coloured text covers it where the two
  // overlap.
  DrawInRect(picture, rect.Offset(1, 1), text, flags, SysColor(COLOR_BTNHIGHLIGHT));
  return DrawInRect(picture, rect, text, flags, SysColor(COLOR_BTNSHADOW));
}

}  // namespace zl::posix::gfx
