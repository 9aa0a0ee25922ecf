// Pictures of the plug-in's real pages under Wine: a snapshot saved as PNG and read back,
// and the check that an owner-drawn preview shows one bitmap of the plug-in's resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "picture_checks.h"
#include "plugin_sheet.h"
#include "real_sheet.h"
#include "user_interface.h"

#include "win32/win32_handles.h"

namespace zl::testing {
namespace {

constexpr UINT kJobOptionsPage = 113;
constexpr INT kQualityPreview = 1501;
constexpr INT kFineQuality = 1502;
constexpr UINT kNormalQualityBitmap = 6054;
constexpr UINT kFineQualityBitmap = 6053;
constexpr UINT kJobPinDialog = 202;
constexpr INT kHeldJob = 1510;
constexpr INT kCancelButton = 2;  // IDCANCEL

// Puts the most significant byte first: 00 00 01 2C gives 300. The cast keeps a byte of 0x80 or
// more from being sign-extended over the bytes already gathered, and at() throws when fewer than
// four bytes are left.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes.at(at + i));
  return value;
}

// A PNG of the host's kind read back: its size from the header, and its rows from the
// stored deflate blocks of its image data, each row's filter byte first.
struct StoredPng {
  explicit StoredPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that is missing, empty or shorter than the signature also compares unequal and ends
    // here.
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) throw std::runtime_error("no PNG signature");
    std::string zlib;
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, which is skipped
    // unchecked. The data therefore starts at 8 and the next chunk at 12 + length: the 13-byte
    // IHDR at 8 is followed by a chunk at 33.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
      const std::uint32_t length = BigEndian(bytes, at);
      const std::string type = bytes.substr(at + 4, 4);
      if (type == "IHDR") {
        width = static_cast<int>(BigEndian(bytes, at + 8));
        height = static_cast<int>(BigEndian(bytes, at + 12));
      }
      // The image data is one zlib stream however many chunks carry it, so it is joined before any
      // block is read.
      if (type == "IDAT") zlib += bytes.substr(at + 8, length);
      at += 12 + length;
    }
    // The two-byte zlib header is skipped. Each block then has a flag byte, its length in two
    // bytes, low byte first, and the length's complement: 01 0A 00 F5 FF is a last block of 10
    // bytes. Stopping at the last block keeps the checksum behind it from being read as another.
    for (std::size_t at = 2; at + 5 <= zlib.size();) {
      const bool last = (zlib[at] & 1) != 0;
      const std::size_t length = static_cast<std::uint8_t>(zlib[at + 1]) | static_cast<std::uint8_t>(zlib[at + 2]) << 8;
      rows += zlib.substr(at + 5, length);
      at += 5 + length;
      if (last) break;
    }
  }
  COLORREF At(int x, int y) const {
    // A row takes 1 + 3 * width bytes. With a width of 10, the pixel at x 2, y 1 starts at 31 + 1
    // + 6 = 38. The bytes are colours as they stand only in rows with filter 0.
    const std::size_t at = static_cast<std::size_t>(y) * (1 + 3 * static_cast<std::size_t>(width)) + 1 + 3 * x;
    return RGB(static_cast<std::uint8_t>(rows.at(at)), static_cast<std::uint8_t>(rows.at(at + 1)),
               static_cast<std::uint8_t>(rows.at(at + 2)));
  }
  int width = 0;
  int height = 0;
  std::string rows;
};

TEST(PictureChecks, ASnapshotHoldsThePageAsTheScreenShowsIt) {
  PluginSheet sheet;
  ASSERT_NE(sheet.Window(), nullptr);
  const HWND page = sheet.ShowPage(kJobOptionsPage);
  ASSERT_NE(page, nullptr);
  // The scenarios give file names in UTF-8.
  const std::filesystem::path path = std::filesystem::temp_directory_path() / u8"zl-作业选项.png";
  // The bytes are copied one by one because string() would convert the name to the system's code
  // page.
  const std::u8string name = path.u8string();
  const std::string file(name.begin(), name.end());

  const std::string line = host::SaveSnapshot(page, file);
  const WindowPixels screen = Capture(page);
  EXPECT_EQ(line, "snapshot: " + file + " (" + std::to_string(screen.width) + " x " + std::to_string(screen.height) +
                      " pixels)");
  // Opened by the path itself, not by the UTF-8 bytes, so this also shows that the snapshot landed
  // under the right name.
  const StoredPng png(path);
  ASSERT_EQ(png.width, screen.width);
  ASSERT_EQ(png.height, screen.height);
  ASSERT_EQ(png.rows.size(), static_cast<std::size_t>(png.height) * (1 + 3 * static_cast<std::size_t>(png.width)));
  // The page's background in its corner, and the preview, a child control, in its middle.
  ::RECT preview{};
  GetWindowRect(GetDlgItem(win32::As<::HWND>(page), kQualityPreview), &preview);
  // The rectangle comes in screen coordinates; mapping its two corners makes them relative to the
  // page, as the picture's pixels are.
  MapWindowPoints(nullptr, win32::As<::HWND>(page), reinterpret_cast<::POINT*>(&preview), 2);
  const int middleX = (preview.left + preview.right) / 2;
  const int middleY = (preview.top + preview.bottom) / 2;
  EXPECT_EQ(png.At(1, 1), screen.At(1, 1));
  EXPECT_EQ(png.At(middleX, middleY), screen.At(middleX, middleY));
  // Without this, a picture of a single colour could satisfy both comparisons above.
  EXPECT_NE(png.At(middleX, middleY), png.At(1, 1));
  std::filesystem::remove(path);
}

// A modal dialog is a window of its own: its snapshot holds its caption and frame around
// the client area, as the headless toolkit draws a dialog, while a page's is its client area.
TEST(PictureChecks, ADialogsSnapshotHoldsItsCaptionAndFrame) {
  PluginSheet sheet("ZLHDD=True");  // secure printing, which asks for the PIN, needs the hard disk
  ASSERT_NE(sheet.Window(), nullptr);
  const HWND page = sheet.ShowPage(kJobOptionsPage);
  ASSERT_NE(page, nullptr);
  const auto ui = host::MakeUserInterface();
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "zl-job-pin.png";
  ::RECT window{};
  ::RECT client{};
  ::POINT clientOrigin{};
  WindowPixels inside;
  std::string line;
  ui->AnswerNextDialog(kJobPinDialog, [&](HWND dialog) {
    const ::HWND shown = win32::As<::HWND>(dialog);
    line = host::SaveSnapshot(dialog, path.string());
    GetWindowRect(shown, &window);
    GetClientRect(shown, &client);
    ClientToScreen(shown, &clientOrigin);
    inside = Capture(dialog);
    EXPECT_TRUE(ui->Click(dialog, kCancelButton));
  });
  ASSERT_TRUE(ui->Click(page, kHeldJob));
  ASSERT_TRUE(ui->AnswerErrors().empty());

  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  EXPECT_EQ(line,
            "snapshot: " + path.string() + " (" + std::to_string(width) + " x " + std::to_string(height) + " pixels)");
  const StoredPng png(path);
  ASSERT_EQ(png.width, width);
  ASSERT_EQ(png.height, height);
  const int left = clientOrigin.x - window.left;
  const int top = clientOrigin.y - window.top;
  ASSERT_GT(top, left) << "the caption lies above the client area";
  ASSERT_GT(left, 0) << "the frame lies around it";
  // The client area sits inside the frame as it shows on the screen.
  EXPECT_EQ(png.At(left + 1, top + 1), inside.At(1, 1));
  EXPECT_EQ(png.At(left + client.right / 2, top + client.bottom - 2), inside.At(client.right / 2, client.bottom - 2));
  // The caption bar is painted in the system's caption colours, not the dialog's face.
  const COLORREF caption = png.At(width / 2, top / 2);
  EXPECT_NE(caption, GetSysColor(COLOR_BTNFACE));
  const COLORREF captionColours[] = {GetSysColor(COLOR_ACTIVECAPTION), GetSysColor(COLOR_GRADIENTACTIVECAPTION),
                                     GetSysColor(COLOR_INACTIVECAPTION), GetSysColor(COLOR_GRADIENTINACTIVECAPTION)};
  EXPECT_NE(std::find(std::begin(captionColours), std::end(captionColours), png.At(left, top / 2)),
            std::end(captionColours))
      << "caption pixel " << std::hex << png.At(left, top / 2);
  std::filesystem::remove(path);
}

TEST(PictureChecks, ASnapshotThatCannotBeWrittenIsAnErrorAndLeavesNoFile) {
  PluginSheet sheet;
  ASSERT_NE(sheet.Window(), nullptr);
  const HWND page = sheet.ShowPage(kJobOptionsPage);
  ASSERT_NE(page, nullptr);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zl-no-such-folder";
  const std::string file = (folder / "page.png").string();
  EXPECT_THROW(host::SaveSnapshot(page, file), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(PictureChecks, ThePreviewShowsTheBitmapOfTheChosenQuality) {
  PluginSheet sheet;
  ASSERT_NE(sheet.Window(), nullptr);
  const HWND page = sheet.ShowPage(kJobOptionsPage);
  ASSERT_NE(page, nullptr);
  const HMODULE plugin = GetModuleHandleW(L"zlui.dll");
  ASSERT_NE(plugin, nullptr);

  struct Case {
    INT control;
    UINT bitmap;
    const char* answer;  // the line, or the start of the mismatch
  };
  const Case before[] = {
      {kQualityPreview, kNormalQualityBitmap, "control 1501 shows bitmap 6054"},
      {kQualityPreview, kFineQualityBitmap,
       "expected control 1501 showing bitmap 6053, found as a preview inside the frame pixel ("},
      {9999, kNormalQualityBitmap, "expected control 9999 showing bitmap 6054, found no control 9999"},
      {kQualityPreview, 1, "expected control 1501 showing bitmap 1, found no readable bitmap 1 in its library"},
  };
  const auto answer = [&](const Case& c) {
    try {
      return host::CheckControlShowsBitmap(page, c.control, plugin, c.bitmap);
    } catch (const std::runtime_error& mismatch) {
      return std::string(mismatch.what());
    }
  };
  for (const Case& c : before) EXPECT_EQ(answer(c).substr(0, std::string(c.answer).size()), c.answer);

  const auto ui = host::MakeUserInterface();
  ASSERT_TRUE(ui->Click(page, kFineQuality));
  EXPECT_EQ(answer({kQualityPreview, kFineQualityBitmap, ""}), "control 1501 shows bitmap 6053");
}

}  // namespace
}  // namespace zl::testing
