#include "scenario_script.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "host_error.h"
#include "host_files.h"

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
      {K::kGoToPage, {"page", "<n>"}},
      {K::kClick, {"click", "<n>"}},
      {K::kType, {"type", "<n>", "<w>"}},
      {K::kChoose, {"choose", "<n>", "<n>"}},
      {K::kAnswerDialog, {"answer", "dialog", "<n>"}},
      {K::kAnswerMessageBox, {"answer", "message", "box", "<w>"}},
      {K::kPressOk, {"press", "ok"}},
      {K::kPressApply, {"press", "apply"}},
      {K::kPressCancel, {"press", "cancel"}},
      {K::kRemoveDriverFile, {"remove", "driver", "file", "<w>"}},
      {K::kReplaceDriverFile, {"replace", "driver", "file", "<w>", "with", "<w>"}},
      {K::kReinstallDriverWithout, {"reinstall", "driver", "without", "<w…>"}},
      {K::kInstallProfile, {"install", "profile", "<w>"}},
      {K::kExpectPages, {"expect", "pages", "none"}},
      {K::kExpectPages, {"expect", "pages", "<n…>"}},
      {K::kExpectControl, {"expect", "control", "<n>", "<w>"}},
      {K::kExpectBitmap, {"expect", "control", "<n>", "shows", "bitmap", "<n>"}},
      {K::kExpectText, {"expect", "text", "<n>", "<w>"}},
      {K::kExpectUpdate, {"expect", "update", "<w>", "<n>"}},
      {K::kExpectUpdate, {"expect", "update", "<w>", "<n>", "mode", "<n>"}},
      {K::kExpectNoMoreUpdates, {"expect", "no", "more", "updates"}},
      {K::kExpectNoMoreMessageBoxes, {"expect", "no", "more", "message", "boxes"}},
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
      {K::kPaste, {"paste", "<n>", "<w>"}},
      {K::kAskHelp, {"help", "<n>"}},
      {K::kRightClick, {"right", "click", "<n>"}},
      {K::kEnter, {"enter"}},
      {K::kEscape, {"escape"}},
      {K::kExpectFocus, {"expect", "focus", "<n>"}},
      {K::kExpectSelection, {"expect", "selection", "<n>", "<n>", "<n>"}},
      {K::kExpectEntries, {"expect", "entries", "<n>", "<w…>"}},
      {K::kExpectSelectedEntry, {"expect", "selected", "<n>", "<w>"}},
      {K::kExpectMessageBoxDetails, {"expect", "message", "box", "<w>", "caption", "<w>", "icon", "<w>"}},
      {K::kExpectHelp, {"expect", "help", "<n>", "<w>"}},
      {K::kExpectShellOpen, {"expect", "shell", "open", "<w>"}},
      {K::kExpectNoShellOpen, {"expect", "no", "shell", "open"}},
      {K::kSelectText, {"select", "<n>", "<n>", "<n>"}},
      {K::kGoToPageRefused, {"page", "<n>", "refused"}},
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
      {K::kSelectRows, {"select", "<n>", "rows", "none"}},
      {K::kSelectRows, {"select", "<n>", "rows", "<n…>"}},
      {K::kFocus, {"focus", "<n>"}},
      {K::kDoubleClickRow, {"double-click", "<n>", "row", "<n>"}},
      {K::kSelectAllText, {"select", "all", "<n>"}},
      {K::kExpectRows, {"expect", "rows", "<n>", "none"}},
      {K::kExpectRows, {"expect", "rows", "<n>", "<w…>"}},
      {K::kExpectSelectedRows, {"expect", "selected", "rows", "<n>", "none"}},
      {K::kExpectSelectedRows, {"expect", "selected", "rows", "<n>", "<n…>"}},
      {K::kChooseText, {"choose", "<n>", "<w>"}},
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

// Splits a line into words and quoted texts ("…", with \", \\ and \n); "#" outside quotes
// starts a comment.
std::vector<Token> Tokenize(const std::string& line) {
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

// The arguments of tokens read by pattern; nothing when they do not fit it.
std::optional<std::vector<std::string>> Match(const std::vector<std::string>& pattern, const std::vector<Token>& tokens,
                                              std::size_t first = 0) {
  std::vector<std::string> arguments;
  std::size_t t = first;
  for (const std::string& part : pattern) {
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
    case StatementKind::kInstalled:
      if (statement.arguments[0].find('=') == std::string::npos || statement.arguments[0].front() == '=')
        throw LineError{"installed needs KEYWORD=CHOICE, not \"" + statement.arguments[0] + "\""};
      break;
    default: break;
  }
}

Statement ParseStatement(const std::vector<Token>& tokens, int number) {
  for (const Form& form : Forms()) {
    if (auto arguments = Match(form.pattern, tokens)) {
      Statement statement{form.kind, number, std::move(*arguments), {}};
      CheckValues(statement);
      return statement;
    }
  }
  throw LineError{Unknown(tokens)};
}

}  // namespace

Scenario ParseScenario(const std::string& text, const std::filesystem::path& name) {
  Scenario scenario{name, {}};
  std::istringstream lines(text);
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
  return scenario;
}

Scenario ReadScenario(const std::filesystem::path& file) {
  std::string text;
  try {
    text = ReadInputFile(file);
  } catch (const HostError& error) {
    throw ScenarioSyntaxError(std::string("the scenario: ") + error.what());
  }
  return ParseScenario(text, file);
}

}  // namespace zl::host
