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

// One word or quoted text, with the quotes removed and the escapes resolved.
struct Token {
  std::string text;
  // Kept because quoting changes the meaning: a quoted token is neither a literal word, nor a
  // number, nor the "end" of a dialog.
  bool quoted = false;
};

// A fault of the line being read; the parser adds the file and line.
struct LineError {
  // Text without a position; ParseScenario puts "name:line: " in front of it.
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
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '"')
        token.text += line[i++];
      tokens.push_back(std::move(token));
    }
  }
  return tokens;
}

std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

// Accepts unsigned decimal digits only. The limit of nine keeps the value at 999999999 or less,
// which fits a 32-bit int, so later conversion cannot overflow.
bool IsNumber(const Token& token) {
  if (token.quoted || token.text.empty() || token.text.size() > 9) return false;
  for (char c : token.text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// What a part of a form takes.
enum class PartKind { kLiteral, kAlternatives, kResource, kNumber, kWord };

struct Part {
  PartKind kind;
  std::string text;  // the literal, or the alternatives joined by '|'
  ResourceKind resource = ResourceKind::kControl;
  bool repeats = false;
};

Part ReadPart(std::string word) {
  Part part{PartKind::kLiteral, word};
  const std::string ellipsis = "…";
  if (word.size() > ellipsis.size() && word.compare(word.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0) {
    part.repeats = true;
    word.resize(word.size() - ellipsis.size());
  }
  const bool capitals =
      std::none_of(word.begin(), word.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); });
  if (!capitals) {
    if (word.find('|') != std::string::npos) part.kind = PartKind::kAlternatives;
    return part;
  }
  static const std::vector<std::pair<std::string, ResourceKind>> resources = {{"ID", ResourceKind::kControl},
                                                                              {"PAGE", ResourceKind::kDialog},
                                                                              {"BITMAP", ResourceKind::kBitmap},
                                                                              {"ICON", ResourceKind::kIcon},
                                                                              {"STRING", ResourceKind::kString}};
  static const std::vector<std::string> numbers = {"N", "M", "INDEX", "START", "END", "BYTES", "ROW", "SEL"};
  part.kind = PartKind::kWord;
  for (const auto& [name, kind] : resources)
    if (word == name) part.kind = PartKind::kResource, part.resource = kind;
  if (std::find(numbers.begin(), numbers.end(), word) != numbers.end()) part.kind = PartKind::kNumber;
  return part;
}

std::vector<Part> Parts(const char* form) {
  std::vector<Part> parts;
  std::istringstream words(form);
  for (std::string word; words >> word;) parts.push_back(ReadPart(word));
  return parts;
}

// The number a resource part's token stands for. A word that looks like a resource name but
// is none leaves its error in hint, which the line reports when no form fits.
std::optional<std::string> ResourceArgument(ResourceKind kind, const Token& token, std::optional<std::string>& hint) {
  if (IsNumber(token)) return token.text;
  if (token.quoted || token.text.rfind("ID", 0) != 0) return std::nullopt;
  try {
    return std::to_string(ResourceNumber(kind, token.text));
  } catch (const UnknownResourceName& error) {
    if (!hint) hint = error.what();
    return std::nullopt;
  }
}

// One token read by a part: its argument, an empty argument for a literal, or nothing when
// the token does not fit.
std::optional<std::string> ReadToken(const Part& part, const Token& token, std::optional<std::string>& hint) {
  switch (part.kind) {
    case PartKind::kLiteral:
      if (token.quoted || token.text != part.text) return std::nullopt;
      return std::string();
    case PartKind::kAlternatives: {
      std::istringstream words(part.text);
      for (std::string word; std::getline(words, word, '|');)
        if (!token.quoted && token.text == word) return word;
      return std::nullopt;
    }
    case PartKind::kResource: return ResourceArgument(part.resource, token, hint);
    case PartKind::kNumber:
      if (!IsNumber(token)) return std::nullopt;
      return token.text;
    case PartKind::kWord: return token.text;
  }
  return std::nullopt;
}

// The arguments of tokens read by a form, and how many of its words were literal (the
// likelier meaning when two forms fit); nothing when the tokens do not fit it.
struct FormMatch {
  std::vector<std::string> arguments;
  int literals = 0;
};

std::optional<FormMatch> Match(const std::vector<Part>& parts, const std::vector<Token>& tokens,
                               std::optional<std::string>& hint) {
  FormMatch match;
  std::size_t t = 0;
  std::string said;  // the literal words read so far, for the hint
  for (const Part& part : parts) {
    if (part.repeats) {
      const bool once = part.kind != PartKind::kWord;  // numbers and pages: at least one
      if (once && t >= tokens.size()) return std::nullopt;
      for (; t < tokens.size(); ++t) {
        const auto argument = ReadToken(part, tokens[t], hint);
        if (!argument) return std::nullopt;
        match.arguments.push_back(*argument);
      }
      continue;
    }
    if (t >= tokens.size()) return std::nullopt;
    const Token& token = tokens[t++];
    const auto argument = ReadToken(part, token, hint);
    if (!argument) {
      // A line of this form's length with a word it does not offer: say which it offers.
      if (part.kind == PartKind::kAlternatives && tokens.size() == parts.size() && !hint) {
        std::string listed;
        for (char c : part.text) listed += c == '|' ? std::string(", ") : std::string(1, c);
        hint = said + ": \"" + token.text + "\" is not one of " + listed;
      }
      return std::nullopt;
    }
    if (part.kind == PartKind::kLiteral) {
      ++match.literals;
      said += (said.empty() ? "" : " ") + part.text;
    } else {
      if (part.kind == PartKind::kAlternatives) ++match.literals;
      match.arguments.push_back(*argument);
    }
  }
  if (t != tokens.size()) return std::nullopt;
  return match;
}

// Every row of the table, in order.
std::vector<const StatementRow*> Rows() {
  std::vector<const StatementRow*> rows;
  for (const StatementTopic& topic : StatementTopics())
    for (const StatementRow& row : topic.rows) rows.push_back(&row);
  return rows;
}

// What a line that fits no form was probably meant to be, for the error.
std::string Unknown(const std::vector<Token>& tokens) {
  std::string forms;
  for (const StatementRow* row : Rows()) {
    const std::string form = row->form;
    if (form.substr(0, form.find(' ')) != tokens[0].text) continue;
    forms += (forms.empty() ? "" : " | ") + form;
  }
  if (forms.empty()) return "unknown statement \"" + tokens[0].text + "\"";
  return "cannot read this \"" + tokens[0].text + "\" statement (forms: " + forms + ")";
}

Statement ParseStatement(const std::vector<Token>& tokens, int number) {
  // todo on wine "REASON" STATEMENT: the statement (or answer dialog block), marked as one
  // that meets a Wine difference.
  const auto word = [&](std::size_t i, const char* text) { return !tokens[i].quoted && tokens[i].text == text; };
  if (tokens.size() >= 3 && word(0, "todo") && word(1, "on") && word(2, "wine")) {
    if (tokens.size() < 5 || !tokens[3].quoted || tokens[3].text.empty())
      throw LineError{"todo on wine needs a quoted reason and the statement it marks"};
    Statement statement = ParseStatement({tokens.begin() + 4, tokens.end()}, number);
    if (HasForm(statement, kSkipOnWineForm)) throw LineError{"todo on wine marks a statement to play, not a skip"};
    statement.todoOnWine = tokens[3].text;
    return statement;
  }
  std::optional<std::string> hint;
  const StatementRow* best = nullptr;
  FormMatch bestMatch;
  for (const StatementRow* row : Rows()) {
    std::optional<FormMatch> match = Match(Parts(row->form), tokens, hint);
    if (match && (best == nullptr || match->literals > bestMatch.literals)) {
      best = row;
      bestMatch = std::move(*match);
    }
  }
  if (best == nullptr) throw LineError{hint ? *hint : Unknown(tokens)};
  Statement statement{best, number, {}, std::move(bestMatch.arguments), {}, {}};
  if (best->check != nullptr) {
    try {
      best->check(statement.arguments);
    } catch (const std::invalid_argument& error) {
      throw LineError{error.what()};
    }
  }
  return statement;
}

}  // namespace

bool HasForm(const Statement& statement, const char* form) {
  return statement.row != nullptr && std::string_view(statement.row->form) == form;
}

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
        step.text = Trimmed(line);
        if (step.row->place == Place::kTopLevel)
          throw LineError{"\"" + tokens[0].text +
                          "\" is no step of a dialog (what the user does in it, expect …, end)"};
        openDialog->dialogStatements.push_back(std::move(step));
        continue;
      }
      Statement statement = ParseStatement(tokens, number);
      statement.text = Trimmed(line);
      if (statement.row->place == Place::kDialog)
        throw LineError{"\"" + tokens[0].text + "\" belongs inside an answer dialog block"};
      const bool opensBlock = HasForm(statement, kAnswerDialogForm);
      scenario.statements.push_back(std::move(statement));
      if (opensBlock) {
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
