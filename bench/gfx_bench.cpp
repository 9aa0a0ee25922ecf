// Benchmarks of the headless user interface's drawing layer: text, and a whole 400 x 300
// page as a dialog shows it (fill, frames, text, the transparent logo, a preview bitmap).
// Run: build/native/bin/gfx_bench (not part of ctest).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "posix/ui/gfx/dib.h"
#include "posix/ui/gfx/edges.h"
#include "posix/ui/gfx/picture.h"
#include "posix/ui/gfx/png_io.h"
#include "posix/ui/gfx/sys_colors.h"
#include "posix/ui/gfx/text_renderer.h"

#ifndef ZL_RESOURCES_DIR
#error "ZL_RESOURCES_DIR must be defined as a string literal naming the resources folder"
#endif

namespace {

using namespace zl::posix::gfx;

constexpr std::u16string_view kLabel = u"黑色使用常规网屏(&B)";
// Chinese without spaces followed by an English sentence, so that wrapping has to deal with both
// kinds of text.
constexpr std::u16string_view kParagraph =
    u"打印机驱动程序的用户界面插件在页面上显示徽标和预览图，并提供作业选项、颜色管理和叠加设置。"
    u"Settings can be saved as defaults or changed for each job.";

// Turns a failed open into an exception carrying the renderer's message. The drawing benchmarks
// call it before their loop, so opening is timed in BM_TextOpen alone.
TextRenderer OpenText() {
  std::string error;
  std::optional<TextRenderer> text = TextRenderer::Open(&error);
  if (!text) throw std::runtime_error(error);
  return std::move(*text);
}

// Reads a bitmap from the resources' art folder. A file that does not open reaches Parse as no
// bytes, since the stream itself is not checked.
Dib ReadDib(const char* name) {
  std::ifstream in(std::string(ZL_RESOURCES_DIR) + "/art/" + name, std::ios::binary);
  // The braces matter: with parentheses this line would declare a function instead of a vector.
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  std::optional<Dib> dib = Dib::Parse(bytes, &error);
  if (!dib) throw std::runtime_error(error);
  return std::move(*dib);
}

// The renderer is a temporary, so each pass times its destruction as well as its opening.
void BM_TextOpen(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(OpenText());
}
BENCHMARK(BM_TextOpen)->Unit(benchmark::kMicrosecond);

void BM_TextMeasure(benchmark::State& state) {
  const TextRenderer text = OpenText();
  for (auto _ : state) benchmark::DoNotOptimize(text.Measure(kLabel));
  // Items are UTF-16 code units: kLabel counts 12 per pass, eight Chinese characters and the four
  // of "(&B)".
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLabel.size()));
}
BENCHMARK(BM_TextMeasure);

void BM_TextDrawLine(benchmark::State& state) {
  const TextRenderer text = OpenText();
  // Made once and drawn over on every pass, so the fill is not part of the figure.
  Picture picture(400, 300, SysColor(COLOR_BTNFACE));
  for (auto _ : state) {
    text.DrawInRect(picture, {10, 10, 390, 30}, kLabel, DT_SINGLELINE | DT_VCENTER);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLabel.size()));
}
BENCHMARK(BM_TextDrawLine)->Unit(benchmark::kMicrosecond);

void BM_TextDrawWrapped(benchmark::State& state) {
  const TextRenderer text = OpenText();
  Picture picture(400, 300, SysColor(COLOR_BTNFACE));
  for (auto _ : state) {
    // The rectangle is left, top, right, bottom: a column 150 pixels wide and 280 high, narrow
    // enough to make the paragraph wrap.
    text.DrawInRect(picture, {10, 10, 160, 290}, kParagraph, DT_WORDBREAK);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kParagraph.size()));
}
BENCHMARK(BM_TextDrawWrapped)->Unit(benchmark::kMicrosecond);

void BM_BlitMaskedLogo(benchmark::State& state) {
  // Decoded and converted before the loop, which leaves the masked copy as the only timed work.
  const Picture logo = ReadDib("6052_page_logo.bmp").ToPicture();
  Picture picture(400, 300, SysColor(COLOR_BTNFACE));
  for (auto _ : state) {
    picture.BlitMasked(logo, 8, 8);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BlitMaskedLogo)->Unit(benchmark::kMicrosecond);

// A Job Options page: background, logo, two group boxes with radio buttons and check
// boxes, labels, an edit, a framed preview and two buttons.
void BM_FullPage(benchmark::State& state) {
  const TextRenderer text = OpenText();
  const Dib logo_dib = ReadDib("6052_page_logo.bmp");
  const Dib preview_dib = ReadDib("6053_quality_fine.bmp");
  const Picture logo = logo_dib.ToPicture();
  const Picture preview = preview_dib.ToPicture();
  const char16_t* labels[] = {u"精细", u"普通", u"快速", u"省墨模式(&T)", u"黑色使用常规网屏(&B)", u"逐份打印(&L)"};
  for (auto _ : state) {
    // A new page on each pass, so that allocating and filling the background count towards the
    // page's time, unlike in the benchmarks above.
    Picture page(400, 300, SysColor(COLOR_BTNFACE));
    page.BlitMasked(logo, 8, 8);
    DrawGroupFrame(page, {8, 36, 392, 190}, text.LineHeight(), 14, 70);
    text.DrawInRect(page, {16, 36, 200, 52}, u"质量(&Q)", DT_SINGLELINE);
    // Six rows 20 pixels apart: radio buttons at y = 58, 78 and 98, then check boxes at 118, 138
    // and 158. The last label ends at 174, inside the group frame's bottom edge at 190. The first
    // of each kind is drawn as set.
    for (int i = 0; i < 6; ++i) {
      const int y = 58 + 20 * i;
      if (i < 3) {
        DrawRadioButton(page, 20, y + 2, i == 0);
      } else {
        DrawCheckBox(page, 20, y + 1, i == 3);
      }
      text.DrawInRect(page, {38, y, 190, y + 16}, labels[i], DT_SINGLELINE | DT_VCENTER);
    }
    const int x = 200;
    const int y = 56;
    // The preview sits two pixels inside the frame's corner, at (202, 58), which leaves room for
    // the shadow line and the black line within it.
    page.Blit(preview, x + 2, y + 2);
    page.Polyline({{x + 1, y + 118}, {x + 1, y + 1}, {x + 182, y + 1}}, kBlack);
    page.Polyline({{x, y + 119}, {x, y}, {x + 183, y}}, SysColor(COLOR_BTNSHADOW));
    // The highlight runs down the right side and along the bottom, opposite the dark lines, which
    // gives the frame a sunken look.
    page.Polyline({{x + 183, y}, {x + 183, y + 120}, {x, y + 120}}, SysColor(COLOR_BTNHIGHLIGHT));
    DrawGroupFrame(page, {8, 196, 392, 262}, text.LineHeight(), 14, 80);
    text.DrawInRect(page, {16, 196, 200, 212}, u"作业类型(&J)", DT_SINGLELINE);
    text.DrawInRect(page, {16, 216, 80, 236}, u"份数(&C):", DT_SINGLELINE | DT_VCENTER);
    // DrawClientEdge returns the rectangle for the content; the text is then moved in two more
    // pixels at the left and right.
    const Rect edit = DrawClientEdge(page, {84, 216, 140, 236});
    text.DrawInRect(page, edit.Deflate(2, 0), u"1", DT_SINGLELINE | DT_VCENTER);
    text.DrawInRect(page, {150, 214, 388, 260}, kParagraph, DT_WORDBREAK);
    // The returned rectangle is the one the caption is centred in. Both buttons are 75 by 23
    // pixels.
    const Rect ok = DrawPushButton(page, {232, 270, 307, 293}, {.is_default = true});
    text.DrawInRect(page, ok, u"确定", DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    const Rect cancel = DrawPushButton(page, {315, 270, 390, 293});
    text.DrawInRect(page, cancel, u"取消", DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // Makes the finished pixels count as used, so the drawing cannot be optimised away.
    benchmark::DoNotOptimize(page.Pixels().data());
  }
}
BENCHMARK(BM_FullPage)->Unit(benchmark::kMicrosecond);

// The file is read once, before the loop, so disk time stays out; each pass parses the same bytes
// and converts them to a picture.
void BM_ParseAndConvertPreview(benchmark::State& state) {
  std::ifstream in(std::string(ZL_RESOURCES_DIR) + "/art/6050_preview_colour.bmp", std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (auto _ : state) {
    const std::optional<Dib> dib = Dib::Parse(bytes, nullptr);
    // The temporary picture lives to the end of this statement, so the pointer is still valid when
    // it is used.
    benchmark::DoNotOptimize(dib->ToPicture().Pixels().data());
  }
}
BENCHMARK(BM_ParseAndConvertPreview)->Unit(benchmark::kMicrosecond);

void BM_EncodePng(benchmark::State& state) {
  Picture page(400, 300, SysColor(COLOR_BTNFACE));
  // Puts image content on the flat background before the loop, so the encoder has more than one
  // colour to compress and only the encoding is timed.
  page.Blit(ReadDib("6050_preview_colour.bmp").ToPicture(), 100, 50);
  for (auto _ : state) benchmark::DoNotOptimize(EncodePng(page));
}
BENCHMARK(BM_EncodePng)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
