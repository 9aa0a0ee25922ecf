/*
 * Parses a resource script line by line into dialogs, strings, bitmaps and icons.
 * ParseResourceScript feeds each line to a ScriptReader, which handles directives at once and
 * passes other lines as tokens to the statement rules of the current section. Ids may be names, so
 * an include that defines them has to come before their first use. Errors are thrown as
 * ScriptError from any depth and caught at one place, where the line number is put in front; the
 * first error ends the parse.
 */
#include "posix/ui/resource_script.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "common/utf8.h"
#include "interface/window_styles.h"
#include "posix/ui/define_header.h"
#include "posix/ui/script_tokens.h"
#include "posix/ui/style_names.h"

namespace zl::posix::ui {
namespace {

using Tokens = std::vector<ScriptToken>;
using Kind = ScriptToken::Kind;

// The control classes the toolkit models, spelt as the scripts spell them.
constexpr std::string_view kClasses[] = {"Button", "Static", "Edit", "ComboBox", "ListBox", "SysListView32",
                                         "msctls_updown32"};

// Failures carry their message up to the line loop, which adds the line number.
struct ScriptError {
  std::string message;
};

// A state machine over lines: section_ says which statements are allowed next, and names_ and
// script_ grow as lines arrive. Lines must come in file order, with Finish called once at the end,
// since it moves the result out.
class ScriptReader {
 public:
  // Only a reference to the callback is kept, so the callback must outlive the reader.
  explicit ScriptReader(const IncludeReader& readInclude) : readInclude_(readInclude) {
    names_ = {{"IDOK", 1}, {"IDCANCEL", 2}};  // <winresrc.h>
  }

  void Line(std::string_view line) {
    const std::size_t start = line.find_first_not_of(" \t\r");
    // Blank lines and lines that begin with a comment never reach the tokenizer, and they are
    // accepted in every section.
    if (start == std::string_view::npos || line.substr(start, 2) == "//") return;
    if (line[start] == '#') return Directive(line.substr(start));
    std::string error;
    const auto tokens = TokenizeScriptLine(line, &error);
    if (!tokens) throw ScriptError{error};
    Statement(*tokens);
  }

  ResourceScript Finish() {
    // Catches a script that stops inside a dialog or string table, which no single line would
    // reveal.
    if (section_ != Section::kTop) throw ScriptError{"the last block has no END"};
    return std::move(script_);
  }

 private:
  // A dialog goes from kTop through kDialogHead and kDialogBody, a string table through
  // kStringsHead and kStringsBody. BEGIN moves from head to body and END back to kTop, so blocks
  // cannot nest.
  enum class Section { kTop, kDialogHead, kDialogBody, kStringsHead, kStringsBody };

  void Directive(std::string_view line) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    // The line is compared whole, so trailing blanks and the carriage return of a CRLF line had to
    // be removed first.
    if (line == "#pragma code_page(65001)" || line == "#include <winresrc.h>") return;
    const std::string_view include = "#include \"";
    // The length test demands a name of at least one character: the prefix is 10 long, so #include
    // "a" with 12 passes and #include "" with 11 is refused.
    if (line.substr(0, include.size()) == include && line.size() > include.size() + 1 && line.back() == '"') {
      const std::string name(line.substr(include.size(), line.size() - include.size() - 1));
      const auto header = readInclude_(name);
      if (!header) throw ScriptError{"cannot read the included file " + name};
      std::string error;
      // The header's names are added to the same table that Id searches, together with those of
      // earlier includes.
      if (!ReadDefines(*header, names_, &error)) throw ScriptError{name + ", " + error};
      return;
    }
    throw ScriptError{"only #pragma code_page(65001) and #include are understood: " + std::string(line)};
  }

  void Statement(const Tokens& t) {
    const std::string& head = t[0].text;
    switch (section_) {
      case Section::kTop:
        return TopStatement(t);
      case Section::kDialogHead:
        // The head statements may come in either order or be left out, up to BEGIN; a repeated one
        // replaces the earlier value.
        if (head == "STYLE") return void(dialog_->style = Styles(t, 1, t.size()));
        if (head == "CAPTION" && Shape(t, {Kind::kWord, Kind::kString})) return void(dialog_->caption = Text(t[1]));
        // Only the size and the face name are accepted; a FONT line with further fields has
        // another shape and is refused.
        if (head == "FONT" && Shape(t, {Kind::kWord, Kind::kWord, Kind::kString})) {
          dialog_->fontSize = static_cast<WORD>(Number(t[1], 1, 72));
          dialog_->fontName = Text(t[2]);
          return;
        }
        if (head == "BEGIN" && t.size() == 1) return void(section_ = Section::kDialogBody);
        throw ScriptError{"expected STYLE, CAPTION, FONT or BEGIN in a dialog"};
      case Section::kDialogBody:
        if (head == "CONTROL") return dialog_->controls.push_back(Control(t));
        if (head == "END" && t.size() == 1) return void(section_ = Section::kTop);
        throw ScriptError{"a dialog holds only CONTROL statements"};
      case Section::kStringsHead:
        if (head == "BEGIN" && t.size() == 1) return void(section_ = Section::kStringsBody);
        throw ScriptError{"expected BEGIN after STRINGTABLE"};
      case Section::kStringsBody:
        if (head == "END" && t.size() == 1) return void(section_ = Section::kTop);
        if (!Shape(t, {Kind::kWord, Kind::kString})) throw ScriptError{"expected <id> \"<text>\" in the string table"};
        Add(script_.strings, Id(t[0], 1), Text(t[1]), "string");
        return;
    }
  }

  void TopStatement(const Tokens& t) {
    const std::string& head = t[0].text;
    // A LANGUAGE line is checked for its shape only and leaves nothing in the result.
    if (head == "LANGUAGE" && Shape(t, {Kind::kWord, Kind::kWord, Kind::kWord})) return;
    if (head == "STRINGTABLE" && t.size() == 1) return void(section_ = Section::kStringsHead);
    // The keyword is tested before the full shape, so that a malformed dialog line gets its own
    // message and not "unknown statement".
    if (t.size() >= 2 && t[1].kind == Kind::kWord && t[1].text == "DIALOGEX") {
      if (!Shape(t, {Kind::kWord, Kind::kWord, Kind::kWord, Kind::kWord, Kind::kWord, Kind::kWord}))
        throw ScriptError{"expected <id> DIALOGEX x, y, width, height"};
      DialogTemplate dialog;
      dialog.id = Id(t[0], 1);
      dialog.x = Number(t[2], -32768, 32767);
      dialog.y = Number(t[3], -32768, 32767);
      dialog.cx = Number(t[4], 0, 32767);
      dialog.cy = Number(t[5], 0, 32767);
      const auto [it, added] = script_.dialogs.emplace(dialog.id, std::move(dialog));
      if (!added) throw ScriptError{"dialog " + std::to_string(it->first) + " is defined twice"};
      // The pointer stays good while more dialogs are added, because a std::map does not move its
      // elements.
      dialog_ = &it->second;
      section_ = Section::kDialogHead;
      return;
    }
    if (Shape(t, {Kind::kWord, Kind::kWord, Kind::kString}) && (t[1].text == "BITMAP" || t[1].text == "ICON")) {
      // Only the file name is stored; the image is not opened here. Bitmaps and icons have
      // separate maps, so the same id may occur once in each.
      auto& images = t[1].text == "BITMAP" ? script_.bitmaps : script_.icons;
      Add(images, Id(t[0], 1), t[2].text, t[1].text == "BITMAP" ? "bitmap" : "icon");
      return;
    }
    throw ScriptError{"unknown statement " + head};
  }

  // CONTROL "text", id, "class", style | style ..., x, y, width, height
  ControlTemplate Control(const Tokens& t) {
    // Nine tokens is the least possible: the keyword, text, id and class, one style name and four
    // numbers.
    if (t.size() < 9 || !StartsWith(t, {Kind::kWord, Kind::kString, Kind::kWord, Kind::kString}))
      throw ScriptError{"expected CONTROL \"text\", id, \"class\", style, x, y, width, height"};
    ControlTemplate control;
    control.text = Text(t[1]);
    control.id = Id(t[2], 0);
    if (std::find(std::begin(kClasses), std::end(kClasses), t[3].text) == std::end(kClasses))
      throw ScriptError{"unknown control class \"" + t[3].text + "\""};
    control.className = FromUtf8(t[3].text);
    // The style has no fixed length, so the numbers are found from the end: with the style A | B
    // there are 11 tokens, the style takes 4 to 6 and the numbers start at 7.
    const std::size_t sizes = t.size() - 4;
    // Every control becomes a visible child window, whether or not the script names these styles.
    control.style = Styles(t, 4, sizes) | WS_CHILD | WS_VISIBLE;
    control.x = Number(t[sizes], -32768, 32767);
    control.y = Number(t[sizes + 1], -32768, 32767);
    control.cx = Number(t[sizes + 2], 0, 32767);
    control.cy = Number(t[sizes + 3], 0, 32767);
    return control;
  }

  // Style names joined by bars in tokens [first, end).
  static DWORD Styles(const Tokens& t, std::size_t first, std::size_t end) {
    if (first >= end) throw ScriptError{"a style is missing"};
    DWORD style = 0;
    for (std::size_t i = first; i < end; ++i) {
      // Names stand at even distances from first and bars at odd ones, which also rules out two
      // names or two bars in a row.
      const bool nameExpected = (i - first) % 2 == 0;
      if (t[i].kind != (nameExpected ? Kind::kWord : Kind::kBar))
        throw ScriptError{"a style is style names joined by \" | \""};
      if (!nameExpected) continue;
      const auto value = StyleValue(t[i].text);
      if (!value) throw ScriptError{"unknown style " + t[i].text};
      style |= *value;
    }
    // An even count means the last token was a bar: A | B has three tokens, A | only two.
    if ((end - first) % 2 == 0) throw ScriptError{"a style ends with \"|\""};
    return style;
  }

  // A defined name comes before a reading as digits. A literal with a minus sign is not numeric
  // here and fails as an unknown id, while a negative value from a define fails the range check.
  // Digits too long for a long make strtol return its largest value, which is also out of range.
  INT Id(const ScriptToken& token, long lowest) const {
    const auto named = names_.find(token.text);
    const bool numeric = !token.text.empty() && token.text.find_first_not_of("0123456789") == std::string::npos;
    if (named == names_.end() && !numeric) throw ScriptError{"unknown id " + token.text};
    const long value = named != names_.end() ? named->second : std::strtol(token.text.c_str(), nullptr, 10);
    if (value < lowest || value > 0xFFFF) throw ScriptError{"id " + token.text + " is out of range"};
    return static_cast<INT>(value);
  }

  static INT Number(const ScriptToken& token, long lowest, long highest) {
    const std::string& text = token.text;
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    // With the sign skipped at least one digit must follow, so a lone "-" is refused, as are "+5"
    // and "12px"; strtol alone would accept the start of "12px".
    if (text.size() == sign || text.find_first_not_of("0123456789", sign) != std::string::npos)
      throw ScriptError{"expected a number, not " + text};
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value < lowest || value > highest) throw ScriptError{"number " + text + " is out of range"};
    return static_cast<INT>(value);
  }

  static WString Text(const ScriptToken& token) {
    // Checked before the conversion, so that bad bytes are reported with their line.
    if (!IsValidUtf8(token.text)) throw ScriptError{"a string is not valid UTF-8"};
    return FromUtf8(token.text);
  }

  // The line's first tokens are of these kinds.
  static bool StartsWith(const Tokens& t, std::initializer_list<Kind> kinds) {
    if (t.size() < kinds.size()) return false;
    std::size_t i = 0;
    for (Kind kind : kinds)
      if (t[i++].kind != kind) return false;
    return true;
  }

  // The line is tokens of exactly these kinds.
  static bool Shape(const Tokens& t, std::initializer_list<Kind> kinds) {
    return t.size() == kinds.size() && StartsWith(t, kinds);
  }

  template <typename Value>
  static void Add(std::map<UINT, Value>& map, INT id, Value value, const char* what) {
    // When the id is already taken, emplace keeps the existing entry and returns false, which is
    // how a duplicate is noticed.
    if (!map.emplace(static_cast<UINT>(id), std::move(value)).second)
      throw ScriptError{std::string(what) + " " + std::to_string(id) + " is defined twice"};
  }

  const IncludeReader& readInclude_;
  DefineTable names_;
  ResourceScript script_;
  Section section_ = Section::kTop;
  // Set when a DIALOGEX line is accepted and used only in the two dialog sections, which cannot be
  // entered without it.
  DialogTemplate* dialog_ = nullptr;
};

}  // namespace

std::optional<ResourceScript> ParseResourceScript(std::string_view text, const IncludeReader& readInclude,
                                                  std::string* error) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") {
    *error = "line 1: the script starts with a byte-order mark";
    return std::nullopt;
  }
  ScriptReader reader(readInclude);
  std::istringstream lines{std::string(text)};
  int lineNumber = 0;
  try {
    for (std::string line; std::getline(lines, line);) {
      ++lineNumber;
      reader.Line(line);
    }
    // Called inside the try block, so a missing END is reported too, with the number of the last
    // line read.
    return reader.Finish();
  } catch (const ScriptError& failure) {
    *error = "line " + std::to_string(lineNumber) + ": " + failure.message;
    return std::nullopt;
  }
}

}  // namespace zl::posix::ui
