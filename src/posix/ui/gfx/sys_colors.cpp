#include "posix/ui/gfx/sys_colors.h"

#include <array>

namespace zl::posix::gfx {
namespace {

// Indexes 0 to 28; index 25 is unused by Windows.
constexpr std::array<Rgb, 29> kClassic{{
    {212, 208, 200},  // 0 COLOR_SCROLLBAR
    {58, 110, 165},   // 1 COLOR_BACKGROUND
    {10, 36, 106},    // 2 COLOR_ACTIVECAPTION
    {128, 128, 128},  // 3 COLOR_INACTIVECAPTION
    {212, 208, 200},  // 4 COLOR_MENU
    {255, 255, 255},  // 5 COLOR_WINDOW
    {0, 0, 0},        // 6 COLOR_WINDOWFRAME
    {0, 0, 0},        // 7 COLOR_MENUTEXT
    {0, 0, 0},        // 8 COLOR_WINDOWTEXT
    {255, 255, 255},  // 9 COLOR_CAPTIONTEXT
    {212, 208, 200},  // 10 COLOR_ACTIVEBORDER
    {212, 208, 200},  // 11 COLOR_INACTIVEBORDER
    {128, 128, 128},  // 12 COLOR_APPWORKSPACE
    {10, 36, 106},    // 13 COLOR_HIGHLIGHT
    {255, 255, 255},  // 14 COLOR_HIGHLIGHTTEXT
    {212, 208, 200},  // 15 COLOR_BTNFACE
    {128, 128, 128},  // 16 COLOR_BTNSHADOW
    {128, 128, 128},  // 17 COLOR_GRAYTEXT
    {0, 0, 0},        // 18 COLOR_BTNTEXT
    {212, 208, 200},  // 19 COLOR_INACTIVECAPTIONTEXT
    {255, 255, 255},  // 20 COLOR_BTNHIGHLIGHT
    {64, 64, 64},     // 21 COLOR_3DDKSHADOW
    {212, 208, 200},  // 22 COLOR_3DLIGHT
    {0, 0, 0},        // 23 COLOR_INFOTEXT
    {255, 255, 225},  // 24 COLOR_INFOBK
    {0, 0, 0},        // 25 (unused)
    {0, 0, 128},      // 26 COLOR_HOTLIGHT
    {166, 202, 240},  // 27 COLOR_GRADIENTACTIVECAPTION
    {192, 192, 192},  // 28 COLOR_GRADIENTINACTIVECAPTION
}};

}  // namespace

Rgb SysColor(int index) {
  if (index < 0 || index >= static_cast<int>(kClassic.size())) return kBlack;
  return kClassic[static_cast<std::size_t>(index)];
}

}  // namespace zl::posix::gfx
