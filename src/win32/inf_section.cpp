// The sections of a setup information (INF) file through the system's setup functions.
#include <memory>

#include "install/setup_files.h"
#include "win32/windows_api.h"

#include <setupapi.h>

namespace zl {
namespace {

using win32::ApiText;

struct InfCloser {
  void operator()(void* inf) const { SetupCloseInfFile(inf); }
};

// Field `index` of the line (0: its key); nothing when the field cannot be read.
std::optional<WString> Field(INFCONTEXT& context, ::DWORD index) {
  ::DWORD needed = 0;
  if (SetupGetStringFieldW(&context, index, nullptr, 0, &needed) == FALSE || needed == 0) return std::nullopt;
  std::wstring text(needed, L'\0');
  if (SetupGetStringFieldW(&context, index, text.data(), needed, &needed) == FALSE) return std::nullopt;
  return win32::FromApi(text.c_str());
}

}  // namespace

InfReading ReadInfSection(const WCHAR* path, const WCHAR* section, std::vector<InfLine>* lines, UINT* errorLine) {
  if (errorLine != nullptr) *errorLine = 0;
  ::UINT failedLine = 0;
  const HINF opened = SetupOpenInfFileW(ApiText(path), nullptr, INF_STYLE_WIN4, &failedLine);
  if (opened == INVALID_HANDLE_VALUE) {
    if (errorLine != nullptr) *errorLine = failedLine;
    return InfReading::kUnreadable;
  }
  const std::unique_ptr<void, InfCloser> inf(opened);
  INFCONTEXT context{};
  if (SetupFindFirstLineW(inf.get(), ApiText(section), nullptr, &context) == FALSE) return InfReading::kNoSection;
  std::vector<InfLine> read;
  do {
    InfLine line;
    // Field 0 is the key; a line without "=" may answer its first field there.
    const ::DWORD count = SetupGetFieldCount(&context);
    line.key = Field(context, 0).value_or(WString());
    for (::DWORD i = 1; i <= count; ++i) line.fields.push_back(Field(context, i).value_or(WString()));
    read.push_back(std::move(line));
  } while (SetupFindNextLine(&context, &context) != FALSE);
  if (lines != nullptr) *lines = std::move(read);
  return InfReading::kRead;
}

}  // namespace zl
