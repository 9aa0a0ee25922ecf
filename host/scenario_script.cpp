#include "scenario_script.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <sstream>

namespace zl::host {
namespace {

// A statement form: literal words, and placeholders for what varies.
//   <n>   a whole number    <w>  any word or quoted text
//   <n…>  one or more numbers    <w…>  one or more words or quoted texts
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
      {K::kExpectText, {"expect", "text", "<n>", "<w>"}},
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
      {K::kPaste, {"paste", "<n>", "<w>"}},
      {K::kSelectAllText, {"select", "all", "<n>"}},
      {K::kWithoutPermission, {"without", "permission"}},
      {K::kExpectRows, {"expect", "rows", "<n>", "none"}},
      {K::kExpectRows, {"expect", "rows", "<n>", "<w…>"}},
      {K::kExpectSelected, {"expect", "selected", "<n>", "none"}},
      {K::kExpectSelected, {"expect", "selected", "<n>", "<n…>"}},
  };
  return forms;
}

// The actions of an "answer dialog" block and how many arguments each takes.
const std::vector<std::pair<std::string, std::vector<std::string>>>& DialogForms() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> forms = {
      {"click", {"<n>"}}, {"type", {"<n>", "<w>"}}, {"choose", {"<n>", "<n>"}}, {"enter", {}}, {"escape", {}},
      {"paste", {"<n>", "<w>"}}, {"select", {"all", "<n>"}}};
  return forms;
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
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
          token.text += '\n';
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
    if (part == "<n…>" || part == "<w…>") {
      if (t >= tokens.size()) return std::nullopt;
      for (; t < tokens.size(); ++t) {
        if (part == "<n…>" && !IsNumber(tokens[t])) return std::nullopt;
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
    case StatementKind::kInstalled:
      if (statement.arguments[0].find('=') == std::string::npos || statement.arguments[0].front() == '=')
        throw LineError{"installed needs KEYWORD=CHOICE, not \"" + statement.arguments[0] + "\""};
      break;
    default: break;
  }
}

DialogStep ParseDialogStep(const std::vector<Token>& tokens) {
  for (const auto& [verb, pattern] : DialogForms()) {
    if (tokens[0].quoted || tokens[0].text != verb) continue;
    if (auto arguments = Match(pattern, tokens, 1)) return {verb, *arguments};
    throw LineError{"cannot read this \"" + verb + "\" step of the dialog"};
  }
  throw LineError{"\"" + tokens[0].text + "\" is no step of a dialog (click, type, paste, select all, choose, enter, escape, end)"};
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
        if (!tokens[0].quoted && tokens[0].text == "end" && tokens.size() == 1)
          openDialog = nullptr;
        else
          openDialog->dialogSteps.push_back(ParseDialogStep(tokens));
        continue;
      }
      const Form* found = nullptr;
      std::optional<std::vector<std::string>> arguments;
      for (const Form& form : Forms()) {
        if ((arguments = Match(form.pattern, tokens))) {
          found = &form;
          break;
        }
      }
      if (found == nullptr) throw LineError{Unknown(tokens)};
      Statement statement{found->kind, number, std::move(*arguments), {}};
      CheckValues(statement);
      scenario.statements.push_back(std::move(statement));
      if (found->kind == StatementKind::kAnswerDialog) {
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
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScenarioSyntaxError("cannot read the scenario " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return ParseScenario(text.str(), file);
}

}  // namespace zl::host
