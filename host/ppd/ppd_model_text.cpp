/*
 * Turns a PpdModel into lines of text and back, and derives a model's file name from a PPD's
 * bytes. Writing puts each feature on one line with its choices after it; reading takes the lines
 * in that order through a LineReader and hangs each choice on the feature read last. Escaping on
 * one side and unescaping on the other keep spaces and line ends inside a value from being taken
 * for separators. The reader throws a HostError at the first line it cannot accept, so a caller
 * gets no half-read model.
 */
#include "ppd/ppd_model_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <sstream>

#include "common/utf8.h"
#include "host_error.h"

namespace zl::host {
namespace {

// Compared as a whole line, so text written with another number after the name is refused, and so
// is a file with CR LF line ends.
constexpr std::string_view kHeader = "zl-ppd-model 1";

// The order must follow PpdUiType: UiName indexes this list by the enum's value and ParseUiType
// casts the index back.
constexpr std::string_view kUiNames[] = {"boolean", "pick-one", "pick-many"};

std::string_view UiName(PpdUiType type) { return kUiNames[static_cast<int>(type)]; }

// Escapes what would break the line apart: control bytes and the backslash always, spaces
// in fields that end at a space.
std::string Escaped(std::string_view text, bool escapeSpace) {
  std::string out;
  for (const char c : text) {
    // Through unsigned char, bytes from 0x80 up compare as large values and pass unescaped, which
    // keeps UTF-8 sequences whole.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '\\' || (escapeSpace && c == ' ')) {
      // Room for a backslash, x, two digits and the terminator; a space becomes \x20.
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02X", byte);
      out += code;
    } else {
      out += c;
    }
  }
  return out;
}

// The display name goes last because its spaces stay unescaped. A Duplex feature shown as "2-Sided
// Printing" with default 0 gives "feature Duplex pick-one 0 2-Sided Printing".
void WriteFeature(std::ostringstream& out, std::string_view record, const PpdFeature& feature) {
  out << record << ' ' << Escaped(feature.keyword, true) << ' ' << UiName(feature.uiType) << ' ' << feature.defaultIndex
      << ' ' << Escaped(ToUtf8(feature.displayName), false) << '\n';
  for (const PpdChoice& choice : feature.choices)
    out << "choice " << Escaped(choice.keyword, true) << ' ' << Escaped(ToUtf8(choice.displayName), false) << '\n';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One line of the form, taken apart field by field.
class LineReader {
 public:
  // Keeps a view of the line and a reference to source, so both must outlive the reader.
  LineReader(std::string_view line, const std::string& source, std::size_t number)
      : rest_(line), source_(source), number_(number) {}

  [[noreturn]] void Fail(const std::string& what) const {
    throw HostError(source_ + " line " + std::to_string(number_) + ": " + what);
  }

  // The next field up to a space, unescaped.
  std::string Field(const char* what) {
    // Cuts at the first separator before unescaping, so an escaped space stays inside its field.
    // Without a separator the field is all that remains. Two spaces in a row make an empty field,
    // which is refused.
    const std::size_t end = rest_.find(' ');
    const std::string_view field = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    if (field.empty()) Fail(std::string("missing ") + what);
    return Unescaped(field);
  }

  // The rest of the line, unescaped.
  std::string Rest() {
    const std::string text = Unescaped(rest_);
    rest_ = {};
    return text;
  }

  void ExpectEnd() const {
    if (!rest_.empty()) Fail("unexpected \"" + std::string(rest_) + "\" at the end");
  }

 private:
  std::string Unescaped(std::string_view text) const {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '\\') {
        out += text[i];
        continue;
      }
      // Both digits must lie within the text; -1 stands for anything malformed and carries over
      // from high to low. For \x2F, high is 2 and low is 15, giving byte 47, a slash.
      const int high = i + 3 < text.size() && text[i + 1] == 'x' ? HexDigit(text[i + 2]) : -1;
      const int low = high >= 0 ? HexDigit(text[i + 3]) : -1;
      if (low < 0) Fail("a backslash must start \\xHH");
      out += static_cast<char>(high * 16 + low);
      // Skips the x and both digits; the loop's own step passes the backslash.
      i += 3;
    }
    return out;
  }

  std::string_view rest_;
  const std::string& source_;
  std::size_t number_;
};

PpdUiType ParseUiType(LineReader& line) {
  const std::string name = line.Field("interface type");
  for (int i = 0; i < 3; ++i)
    if (name == kUiNames[i]) return static_cast<PpdUiType>(i);
  line.Fail("unknown interface type \"" + name + "\" (boolean, pick-one or pick-many)");
}

std::size_t ParseIndex(LineReader& line) {
  const std::string text = line.Field("default index");
  // Nine digits at most keep the value below 2^32, so stoul cannot overflow even where unsigned
  // long has 32 bits.
  if (text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    line.Fail("default index \"" + text + "\" is no number");
  return std::stoul(text);
}

WString ParseName(LineReader& line) {
  const std::string name = line.Rest();
  // Checked after unescaping, since escapes can form bytes that are not valid UTF-8.
  if (!IsValidUtf8(name)) line.Fail("the name is not UTF-8");
  return FromUtf8(name);
}

void CheckDefault(const PpdFeature* feature, const std::string& source) {
  // A feature's choices follow its own line, so this can run only once they are all read. With
  // three choices the defaults 0 to 2 pass; with none, only 0 does.
  if (feature != nullptr && feature->defaultIndex >= std::max<std::size_t>(feature->choices.size(), 1))
    throw HostError(source + ": feature " + feature->keyword + " has no choice " +
                    std::to_string(feature->defaultIndex) + " for its default");
}

}  // namespace

std::string PpdModelText(const PpdModel& model) {
  std::ostringstream out;
  out << kHeader << '\n' << "colour-device " << (model.colourDevice ? "yes" : "no") << '\n';
  if (!model.defaultResolution.empty()) out << "default-resolution " << Escaped(model.defaultResolution, true) << '\n';
  for (const PpdFeature& feature : model.features) WriteFeature(out, "feature", feature);
  for (const PpdFeature& feature : model.installable) WriteFeature(out, "installable", feature);
  return out.str();
}

PpdModel ParsePpdModelText(std::string_view text, const std::string& source) {
  PpdModel model;
  PpdFeature* current = nullptr;
  bool sawColour = false;
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    // Each line is written with a line end, so a missing one is taken as a sign of a truncated
    // file.
    if (end == std::string_view::npos) throw HostError(source + ": the last line has no line end (cut short?)");
    const std::string_view content = text.substr(0, end);
    text.remove_prefix(end + 1);
    LineReader line(content, source, ++number);
    if (number == 1) {
      if (content != kHeader) line.Fail("not a PPD model (it must begin \"" + std::string(kHeader) + "\")");
      continue;
    }
    const std::string record = line.Field("record");
    if (record == "colour-device") {
      const std::string value = line.Field("yes or no");
      if (value != "yes" && value != "no") line.Fail("colour-device must be yes or no");
      model.colourDevice = value == "yes";
      sawColour = true;
    } else if (record == "default-resolution") {
      model.defaultResolution = line.Field("resolution");
    } else if (record == "feature" || record == "installable") {
      // A new feature closes the one before it, whose choices are now complete; the last one is
      // checked after the loop.
      CheckDefault(current, source);
      PpdFeature feature;
      feature.keyword = line.Field("keyword");
      feature.uiType = ParseUiType(line);
      feature.defaultIndex = ParseIndex(line);
      feature.displayName = ParseName(line);
      std::vector<PpdFeature>& into = record == "feature" ? model.features : model.installable;
      into.push_back(std::move(feature));
      // Points into a vector that a later push_back may move, so it is set anew after each push
      // and not used between.
      current = &into.back();
    } else if (record == "choice") {
      if (current == nullptr) line.Fail("a choice before any feature");
      PpdChoice choice;
      choice.keyword = line.Field("keyword");
      choice.displayName = ParseName(line);
      current->choices.push_back(std::move(choice));
    } else {
      line.Fail("unknown record \"" + record + "\"");
    }
    line.ExpectEnd();
  }
  if (number == 0) throw HostError(source + " is empty; it is no PPD model");
  if (!sawColour) throw HostError(source + ": no colour-device line");
  CheckDefault(current, source);
  return model;
}

std::string PpdModelFileName(std::string_view ppdBytes) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (const char c : ppdBytes) {
    // FNV-1a mixes the byte in before multiplying, and the product wraps modulo 2^64. The cast
    // avoids sign extension, which would make the name depend on whether char is signed.
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3u;
  }
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.zlppd", static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace zl::host
