/*
 * Keeps keyword and choice pairs in the order they were first set and stores them with the printer
 * as one string, such as "ZLHDD=True;ZLFinisher=True". Save formats and widens the text for the
 * spooler; Load reverses this and hands the text to Parse. The separators are escaped inside names
 * and choices, so Format followed by Parse gives the same pairs back as long as no keyword is
 * empty.
 */
#include "installed_options.h"

#include <algorithm>
#include <cstring>

#include "common/utf8.h"
#include "host_error.h"
#include "interface/com.h"
#include "platform/platform.h"

namespace zl::host {
namespace {

// The percent sign is escaped as well; otherwise a choice containing the literal text "%3B" would
// come back as a semicolon.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '%')
      out += "%25";
    else if (c == ';')
      out += "%3B";
    else if (c == '=')
      out += "%3D";
    else
      out += c;
  }
  return out;
}

std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Near the end substr gives fewer than three characters, which match no code and are copied as
    // they are. Decoded text is not looked at again, so "%253B" becomes "%3B" and not ";".
    const std::string_view code = text.substr(i, 3);
    if (code == "%25")
      out += '%';
    else if (code == "%3B")
      out += ';';
    else if (code == "%3D")
      out += '=';
    else {
      out += text[i];
      continue;
    }
    i += 2;
  }
  return out;
}

}  // namespace

InstalledOptions InstalledOptions::Parse(std::string_view text) {
  InstalledOptions options;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(';'), text.size());
    const std::string_view part = text.substr(0, end);
    // The minimum keeps the last part, which has no semicolon after it, from removing more than is
    // left.
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t equals = part.find('=');
    // Parts without an equals sign or without a keyword are skipped: "A=1;;B" yields only A.
    if (equals == std::string_view::npos || equals == 0) continue;
    // Unescaped only after splitting, so that a decoded separator cannot divide the text.
    options.Set(Unescape(part.substr(0, equals)), Unescape(part.substr(equals + 1)));
  }
  return options;
}

std::string InstalledOptions::Format() const {
  std::string text;
  for (const auto& [keyword, choice] : entries_) {
    if (!text.empty()) text += ';';
    text += Escape(keyword) + "=" + Escape(choice);
  }
  return text;
}

std::optional<std::string> InstalledOptions::ChoiceOf(std::string_view keyword) const {
  for (const auto& [name, choice] : entries_)
    if (name == keyword) return choice;
  return std::nullopt;
}

void InstalledOptions::Set(const std::string& keyword, const std::string& choice) {
  for (auto& [name, value] : entries_) {
    if (name == keyword) {
      // A repeated keyword keeps its place and takes the later choice.
      value = choice;
      return;
    }
  }
  entries_.emplace_back(keyword, choice);
}

InstalledOptions LoadInstalledOptions(HANDLE printer) {
  PrinterDataValue value;
  // A value that cannot be read or is not a string counts as no stored options, not as an error.
  if (Spooler().GetPrinterData(printer, kInstalledOptionsValue, value) != ERROR_SUCCESS || value.type != REG_SZ)
    return {};
  WString text(value.bytes.size() / sizeof(WCHAR), u'\0');
  std::memcpy(text.data(), value.bytes.data(), text.size() * sizeof(WCHAR));
  // Cuts at the first null, as the stored bytes include the terminator. Without a null, find gives
  // npos and the minimum keeps the full length.
  text.resize(std::min(text.size(), text.find(u'\0')));
  return InstalledOptions::Parse(ToUtf8(text));
}

void SaveInstalledOptions(HANDLE printer, const InstalledOptions& options) {
  const WString text = FromUtf8(options.Format());
  // One character more than the text, zero-filled, gives the REG_SZ value its terminating null.
  PrinterDataValue value{REG_SZ, std::vector<BYTE>((text.size() + 1) * sizeof(WCHAR), 0)};
  std::memcpy(value.bytes.data(), text.data(), text.size() * sizeof(WCHAR));
  const DWORD error = Spooler().SetPrinterData(printer, kInstalledOptionsValue, value);
  if (error != ERROR_SUCCESS)
    throw HostError("cannot store the printer's installed options (error " + std::to_string(error) + ")");
}

}  // namespace zl::host
