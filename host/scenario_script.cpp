#include "scenario_script.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

#include "common/utf8.h"
#include "resource_names.h"

namespace zl::host {
namespace {

// A statement form: literal words, and placeholders for what varies.
//   <n>   a whole number    <w>  any word or quoted text    <n…>  one or more numbers
//   <w…>  the words and quoted texts to the end of the line, none or more
struct Form {
  StatementKind kind;
  std::vector<std::string> pattern;
};

const std::vector<Form>& Forms() {
  using K = StatementKind;
  static const std::vector<Form> forms = {
      {K::kDriverSample, {"driver", "sample"}},
      {K::kDriverFolder, {"driver", "<w>"}},
      {K::kPpd, {"ppd", "<w>"}},
      {K::kInstalled, {"installed", "<w>"}},
      {K::kRefuseUpdates, {"refuse", "updates", "of", "<w>"}},
      {K::kPrinterAccess, {"printer", "access", "<w>"}},
      {K::kWithoutSupportLibrary, {"without", "support", "library"}},
      {K::kOpenDocument, {"open", "document", "properties"}},
      {K::kOpenPrinter, {"open", "printer", "properties"}},
      {K::kSetDriverItem, {"set", "<w>", "to", "<w>"}},
      {K::kGoToPage, {"page", "<dialog>"}},
      {K::kClick, {"click", "<control>"}},
      {K::kType, {"type", "<control>", "<w>"}},
      {K::kChoose, {"choose", "<control>", "<n>"}},
      {K::kAnswerDialog, {"answer", "dialog", "<dialog>"}},
      {K::kAnswerMessageBox, {"answer", "message", "box", "<w>"}},
      {K::kPressOk, {"press", "ok"}},
      {K::kPressApply, {"press", "apply"}},
      {K::kPressCancel, {"press", "cancel"}},
      {K::kRemoveDriverFile, {"remove", "driver", "file", "<w>"}},
      {K::kReplaceDriverFile, {"replace", "driver", "file", "<w>", "with", "<w>"}},
      {K::kReinstallDriverWithout, {"reinstall", "driver", "without", "<w…>"}},
      {K::kInstallProfile, {"install", "profile", "<w>"}},
      {K::kExpectPages, {"expect", "pages", "none"}},
      {K::kExpectPages, {"expect", "pages", "<dialog…>"}},
      {K::kExpectControl, {"expect", "control", "<control>", "<w>"}},
      {K::kExpectBitmap, {"expect", "control", "<control>", "shows", "bitmap", "<bitmap>"}},
      {K::kExpectText, {"expect", "text", "<control>", "<w>"}},
      {K::kExpectUpdate, {"expect", "update", "<w>", "<n>"}},
      {K::kExpectUpdate, {"expect", "update", "<w>", "<n>", "mode", "<n>"}},
      {K::kExpectNoMoreUpdates, {"expect", "no", "more", "updates"}},
      {K::kExpectDevmode, {"expect", "devmode", "<w>", "<w>"}},
      {K::kExpectMessageBox, {"expect", "message", "box", "<w>"}},
      {K::kExpectBeeps, {"expect", "beeps", "<n>"}},
      {K::kExpectIniAbsent, {"expect", "ini", "<w>", "<w>", "<w>", "absent"}},
      {K::kExpectIni, {"expect", "ini", "<w>", "<w>", "<w>", "<w>"}},
      {K::kExpectFile, {"expect", "file", "<w>"}},
      {K::kExpectSupportLibraryLoaded, {"expect", "support", "library", "loaded"}},
      {K::kExpectSupportLibraryReused, {"expect", "support", "library", "reused"}},
      {K::kPrinterShared, {"printer", "shared"}},
      {K::kPrinterNetwork, {"printer", "network"}},
      {K::kSystemVersion, {"system", "version", "<w>"}},
      {K::kWithoutPermission, {"user", "without", "permission"}},
      {K::kPaste, {"paste", "<control>", "<w>"}},
      {K::kAskHelp, {"help", "<control>"}},
      {K::kRightClick, {"right", "click", "<control>"}},
      {K::kEnter, {"enter"}},
      {K::kEscape, {"escape"}},
      {K::kExpectFocus, {"expect", "focus", "<control>"}},
      {K::kExpectSelection, {"expect", "selection", "<control>", "<n>", "<n>"}},
      {K::kExpectEntries, {"expect", "entries", "<control>", "<w…>"}},
      {K::kExpectSelectedEntry, {"expect", "selected", "<control>", "<w>"}},
      {K::kExpectMessageBoxDetails, {"expect", "message", "box", "<w>", "caption", "<w>", "icon", "<w>"}},
      {K::kExpectHelp, {"expect", "help", "<control>", "<w>"}},
      {K::kExpectShellOpen, {"expect", "shell", "open", "<w>"}},
      {K::kExpectNoShellOpen, {"expect", "no", "shell", "open"}},
      {K::kSelectText, {"select", "<control>", "<n>", "<n>"}},
      {K::kGoToPageRefused, {"page", "<dialog>", "refused"}},
      {K::kPressOkRefused, {"press", "ok", "refused"}},
      {K::kSnapshot, {"snapshot", "<w>"}},
      {K::kSimulatedPrinter, {"simulated", "printer", "<w>", "<w>"}},
      {K::kWithoutNetworkLibrary, {"without", "network", "library"}},
      {K::kPressItem, {"press", "item", "<w>"}},
      {K::kFocusItem, {"focus", "item", "<w>"}},
      {K::kExpectItem, {"expect", "item", "<w>", "<w>"}},
      {K::kExpectItemSelection, {"expect", "item", "<w>", "selection", "<n>"}},
      {K::kExpectPrinterData, {"expect", "printer", "data", "<w>", "<w>"}},
      {K::kExpectLibraryCall, {"expect", "library", "call", "<w>"}},
      {K::kExpectNoMoreLibraryCalls, {"expect", "no", "more", "library", "calls"}},
      {K::kPrinterEvent, {"printer", "event", "<w>"}},
      {K::kSetPrinterData, {"printer", "data", "<w>", "<w>", "<w>"}},
      {K::kSetDriverFileSecurity, {"driver", "file", "<w>", "<w>", "<w>"}},
      {K::kTakeOwnershipPrivilege, {"take", "ownership", "privilege", "<w>"}},
      {K::kRunAsAdministrator, {"run", "as", "administrator"}},
      {K::kRunAsOrdinaryUser, {"run", "as", "ordinary", "user"}},
      {K::kExpectEventAnswer, {"expect", "event", "answer", "<w>"}},
      {K::kExpectDriverFileSecurity, {"expect", "driver", "file", "<w>", "<w>", "<w>"}},
      {K::kExpectTakeOwnershipPrivilege, {"expect", "take", "ownership", "privilege", "<w>"}},
      {K::kExpectDriverSetting, {"expect", "driver", "setting", "<w>", "<w>"}},
      {K::kWriteIni, {"write", "ini", "<w>", "<w>", "<w>", "<w>"}},
      {K::kCurrentOverlays, {"current", "overlays", "none"}},
      {K::kCurrentOverlays, {"current", "overlays", "<n…>"}},
      {K::kSelectRows, {"select", "<control>", "rows", "none"}},
      {K::kSelectRows, {"select", "<control>", "rows", "<n…>"}},
      {K::kFocus, {"focus", "<control>"}},
      {K::kDoubleClickRow, {"double-click", "<control>", "row", "<n>"}},
      {K::kSelectAllText, {"select", "all", "<control>"}},
      {K::kExpectRows, {"expect", "rows", "<control>", "none"}},
      {K::kExpectRows, {"expect", "rows", "<control>", "<w…>"}},
      {K::kExpectSelectedRows, {"expect", "selected", "rows", "<control>", "none"}},
      {K::kExpectSelectedRows, {"expect", "selected", "rows", "<control>", "<n…>"}},
      {K::kChooseText, {"choose", "<control>", "<w>"}},
      {K::kCancelOpenFile, {"answer", "open", "file", "cancel"}},
      {K::kAnswerOpenFile, {"answer", "open", "file", "<w>"}},
      {K::kExpectOpenFile, {"expect", "open", "file", "<w>", "folder", "<w>", "filter", "<w>"}},
      {K::kExpectDataFileSize, {"expect", "data", "file", "<n>", "size", "<n>"}},
      {K::kExpectDataFile, {"expect", "data", "file", "<n>", "<w>"}},
      {K::kExpectWindowsIniAbsent, {"expect", "windows", "ini", "<w>", "<w>", "<w>", "absent"}},
      {K::kExpectWindowsIni, {"expect", "windows", "ini", "<w>", "<w>", "<w>", "<w>"}},
      {K::kWriteWindowsIni, {"write", "windows", "ini", "<w>", "<w>", "<w>", "<w>"}},
      {K::kSkipOnWine, {"skip", "on", "wine", "<w>"}},
  };
  return forms;
}

// Where a statement may stand: outside dialog blocks, inside them, or in both.
enum class Place { kTopLevel, kDialog, kBoth };

Place PlaceOf(StatementKind kind) {
  using K = StatementKind;
  switch (kind) {
    case K::kClick: case K::kType: case K::kChoose: case K::kPaste: case K::kAskHelp: case K::kRightClick:
    case K::kSelectText: case K::kSnapshot:
    case K::kAnswerMessageBox: case K::kExpectControl: case K::kExpectText: case K::kExpectMessageBox:
    case K::kExpectBeeps: case K::kExpectFocus: case K::kExpectSelection: case K::kExpectEntries:
    case K::kExpectSelectedEntry: case K::kExpectMessageBoxDetails: case K::kExpectHelp: case K::kExpectShellOpen:
    case K::kExpectNoShellOpen: case K::kExpectDevmode: case K::kExpectIni:
    case K::kSelectRows: case K::kFocus: case K::kDoubleClickRow: case K::kSelectAllText: case K::kExpectRows:
    case K::kExpectSelectedRows: case K::kExpectIniAbsent:
    case K::kChooseText: case K::kAnswerOpenFile: case K::kCancelOpenFile: case K::kExpectOpenFile:
    case K::kExpectDataFile: case K::kExpectDataFileSize: case K::kExpectWindowsIni: case K::kExpectWindowsIniAbsent:
    case K::kExpectBitmap:
      return Place::kBoth;
    case K::kEnter: case K::kEscape: return Place::kDialog;
    default: return Place::kTopLevel;
  }
}

struct Token {
  std::string text;
  bool quoted = false;
};

// A fault of the line being read; the parser adds the file and line.
struct LineError {
  std::string message;
};

// Splits a line into words and quoted texts ("…", with \", \\, \n and \r); "#" outside
// quotes starts a comment. A line that is no valid UTF-8 or holds a NUL byte is refused
// rather than read as something else.
std::vector<Token> Tokenize(const std::string& line) {
  if (!IsValidUtf8(line)) throw LineError{"the line is not valid UTF-8"};
  if (line.find('\0') != std::string::npos) throw LineError{"the line holds a NUL byte"};
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      Token token{"", true};
      for (++i;; ++i) {
        if (i >= line.size()) throw LineError{"unterminated quoted text"};
        if (line[i] == '"') break;
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == 'n' || line[i + 1] == 'r')) {
          token.text += line[i + 1] == 'n' ? '\n' : '\r';
          ++i;
          continue;
        }
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
        token.text += line[i];
      }
      ++i;
      tokens.push_back(std::move(token));
    } else {
      Token token;
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '"') token.text += line[i++];
      tokens.push_back(std::move(token));
    }
  }
  return tokens;
}

bool IsNumber(const Token& token) {
  if (token.quoted || token.text.empty() || token.text.size() > 9) return false;
  for (char c : token.text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The resource kind a placeholder takes by number or by name; nothing for other parts.
std::optional<ResourceKind> ResourcePlaceholder(const std::string& part) {
  if (part == "<control>") return ResourceKind::kControl;
  if (part == "<dialog>" || part == "<dialog…>") return ResourceKind::kDialog;
  if (part == "<bitmap>") return ResourceKind::kBitmap;
  if (part == "<icon>") return ResourceKind::kIcon;
  if (part == "<string>") return ResourceKind::kString;
  return std::nullopt;
}

// The number a resource placeholder's token stands for. A word that looks like a resource
// name but is none leaves its error in nameError, which the line reports when no form fits.
std::optional<std::string> ResourceArgument(ResourceKind kind, const Token& token, std::optional<std::string>& nameError) {
  if (IsNumber(token)) return token.text;
  if (token.quoted || token.text.rfind("ID", 0) != 0) return std::nullopt;
  try {
    return std::to_string(ResourceNumber(kind, token.text));
  } catch (const UnknownResourceName& error) {
    if (!nameError) nameError = error.what();
    return std::nullopt;
  }
}

// The arguments of tokens read by pattern; nothing when they do not fit it. Resource names
// are read as their numbers.
std::optional<std::vector<std::string>> Match(const std::vector<std::string>& pattern, const std::vector<Token>& tokens,
                                              std::optional<std::string>& nameError) {
  std::vector<std::string> arguments;
  std::size_t t = 0;
  for (const std::string& part : pattern) {
    if (part == "<dialog…>") {
      if (t >= tokens.size()) return std::nullopt;
      for (; t < tokens.size(); ++t) {
        const auto number = ResourceArgument(ResourceKind::kDialog, tokens[t], nameError);
        if (!number) return std::nullopt;
        arguments.push_back(*number);
      }
      continue;
    }
    if (const auto kind = ResourcePlaceholder(part)) {
      if (t >= tokens.size()) return std::nullopt;
      const auto number = ResourceArgument(*kind, tokens[t++], nameError);
      if (!number) return std::nullopt;
      arguments.push_back(*number);
      continue;
    }
    if (part == "<w…>") {  // zero or more words or texts, to the end of the line
      for (; t < tokens.size(); ++t) arguments.push_back(tokens[t].text);
      continue;
    }
    if (part == "<n…>") {
      if (t >= tokens.size()) return std::nullopt;
      for (; t < tokens.size(); ++t) {
        if (!IsNumber(tokens[t])) return std::nullopt;
        arguments.push_back(tokens[t].text);
      }
      continue;
    }
    if (t >= tokens.size()) return std::nullopt;
    const Token& token = tokens[t++];
    if (part == "<n>") {
      if (!IsNumber(token)) return std::nullopt;
      arguments.push_back(token.text);
    } else if (part == "<w>") {
      arguments.push_back(token.text);
    } else if (token.quoted || token.text != part) {
      return std::nullopt;
    }
  }
  if (t != tokens.size()) return std::nullopt;
  return arguments;
}

// What a line that fits no form was probably meant to be, for the error.
std::string Unknown(const std::vector<Token>& tokens) {
  std::string forms;
  for (const Form& form : Forms()) {
    if (form.pattern[0] != tokens[0].text) continue;
    std::string written;
    for (const std::string& part : form.pattern) written += (written.empty() ? "" : " ") + part;
    forms += (forms.empty() ? "" : " | ") + written;
  }
  if (forms.empty()) return "unknown statement \"" + tokens[0].text + "\"";
  return "cannot read this \"" + tokens[0].text + "\" statement (forms: " + forms + ")";
}

bool IsWholeNumber(const std::string& text, unsigned long most) {
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  return std::stoul(text) <= most;
}

// The keys the simulated printer knows and the values each takes.
void CheckSimulatedKey(const std::string& key, const std::string& value) {
  const auto refuse = [&](const std::string& wanted) {
    throw LineError{"simulated printer " + key + " takes " + wanted + ", not \"" + value + "\""};
  };
  if (key == "capable" || key == "feeder" || key == "duplex" || key == "finisher" || key == "harddisk") {
    if (value != "0" && value != "1") refuse("0 or 1");
  } else if (key == "trays") {
    if (!IsWholeNumber(value, 4)) refuse("0 to 4");
  } else if (key == "memory" || key == "punch") {
    if (!IsWholeNumber(value, 999999)) refuse("a whole number");
  } else if (key == "port") {
    if (value != "valid" && value != "invalid") refuse("valid or invalid");
  } else if (key == "fault") {
    if (value != "read-fails" && value != "no-result-file" && value != "missing-section" && value != "unterminated-path")
      refuse("read-fails, no-result-file, missing-section or unterminated-path");
  } else if (key == "uri") {
    // One line of the simulation file: a line break would start a key of its own.
    if (value.rfind("ipp://", 0) != 0 || value.size() == 6 || value.find_first_of("\r\n") != std::string::npos)
      refuse("an address ipp://HOST:PORT/PATH");
  } else {
    throw LineError{"the simulated printer has no key \"" + key +
                    "\" (capable, port, trays, feeder, duplex, finisher, harddisk, memory, punch, fault, uri)"};
  }
}

void CheckValues(const Statement& statement) {
  auto oneOf = [](const std::string& value, std::initializer_list<const char*> allowed, const char* what) {
    std::string list;
    for (const char* word : allowed) {
      if (value == word) return;
      list += (list.empty() ? "" : ", ") + std::string(word);
    }
    throw LineError{std::string(what) + " \"" + value + "\" is not one of " + list};
  };
  switch (statement.kind) {
    case StatementKind::kPrinterAccess: oneOf(statement.arguments[0], {"use", "full"}, "printer access"); break;
    case StatementKind::kAnswerMessageBox:
      oneOf(statement.arguments[0], {"ok", "cancel", "yes", "no"}, "answer");
      break;
    case StatementKind::kExpectControl:
      oneOf(statement.arguments[1], {"enabled", "disabled", "visible", "hidden", "checked", "unchecked", "absent"},
            "control state");
      break;
    case StatementKind::kExpectHelp: oneOf(statement.arguments[1], {"wm_help", "contextmenu"}, "help command"); break;
    case StatementKind::kExpectMessageBoxDetails:
      oneOf(statement.arguments[2], {"none", "error", "warning", "information", "question"}, "icon");
      break;
    case StatementKind::kSystemVersion: {
      const std::string& version = statement.arguments[0];
      const std::size_t dot = version.find('.');
      const auto digits = [](const std::string& part) {
        return !part.empty() && part.size() <= 4 &&
               std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
      };
      if (dot == std::string::npos || !digits(version.substr(0, dot)) || !digits(version.substr(dot + 1)))
        throw LineError{"system version needs MAJOR.MINOR, not \"" + version + "\""};
      break;
    }
    case StatementKind::kSimulatedPrinter: CheckSimulatedKey(statement.arguments[0], statement.arguments[1]); break;
    case StatementKind::kInstalled:
      if (statement.arguments[0].find('=') == std::string::npos || statement.arguments[0].front() == '=')
        throw LineError{"installed needs KEYWORD=CHOICE, not \"" + statement.arguments[0] + "\""};
      break;
    default: break;
  }
}

Statement ParseStatement(const std::vector<Token>& tokens, int number) {
  std::optional<std::string> nameError;
  for (const Form& form : Forms()) {
    if (auto arguments = Match(form.pattern, tokens, nameError)) {
      Statement statement{form.kind, number, std::move(*arguments), {}};
      CheckValues(statement);
      return statement;
    }
  }
  if (nameError) throw LineError{*nameError};
  throw LineError{Unknown(tokens)};
}

}  // namespace

Scenario ParseScenario(const std::string& text, const std::filesystem::path& name) {
  Scenario scenario{name, {}};
  // A byte-order mark, which some editors put first, is no part of the first line.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream lines(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(kByteOrderMark.size()) : text);
  Statement* openDialog = nullptr;
  int dialogLine = 0;
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    try {
      const std::vector<Token> tokens = Tokenize(line);
      if (tokens.empty()) continue;
      if (openDialog != nullptr) {
        if (!tokens[0].quoted && tokens[0].text == "end" && tokens.size() == 1) {
          openDialog = nullptr;
          continue;
        }
        Statement step = ParseStatement(tokens, number);
        if (PlaceOf(step.kind) == Place::kTopLevel)
          throw LineError{"\"" + tokens[0].text + "\" is no step of a dialog (what the user does in it, expect …, end)"};
        openDialog->dialogStatements.push_back(std::move(step));
        continue;
      }
      Statement statement = ParseStatement(tokens, number);
      if (PlaceOf(statement.kind) == Place::kDialog)
        throw LineError{"\"" + tokens[0].text + "\" belongs inside an answer dialog block"};
      const StatementKind kind = statement.kind;
      scenario.statements.push_back(std::move(statement));
      if (kind == StatementKind::kAnswerDialog) {
        openDialog = &scenario.statements.back();
        dialogLine = number;
      }
    } catch (const LineError& error) {
      throw ScenarioSyntaxError(name.string() + ":" + std::to_string(number) + ": " + error.message);
    }
  }
  if (openDialog != nullptr)
    throw ScenarioSyntaxError(name.string() + ":" + std::to_string(dialogLine) +
                              ": the dialog's steps have no \"end\" line");
  if (scenario.statements.empty()) throw ScenarioSyntaxError(name.string() + ": the file holds no statement");
  return scenario;
}

Scenario ReadScenario(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error))
    throw ScenarioSyntaxError(file.string() + " is a folder, not a scenario file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScenarioSyntaxError("cannot read the scenario " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScenario(text.str(), file);
}

}  // namespace zl::host
