/*
 * Splits the command line into positional words and flags in one pass, and refuses what is not
 * expected by throwing HostError. The constructor accepts the flags in the two lists it is given;
 * a command can then narrow them with ExpectFlagsAmong and limit the words with ExpectWordsAtMost.
 */
#include "options.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "host_error.h"

namespace zl::host {

Options::Options(const std::vector<std::string>& arguments, const std::vector<std::string>& valueFlags,
                 const std::vector<std::string>& switchFlags) {
  auto known = [](const std::vector<std::string>& list, const std::string& flag) {
    return std::find(list.begin(), list.end(), flag) != list.end();
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument.rfind("--", 0) != 0 || argument == "--") {
      words_.push_back(argument);
    } else if (known(valueFlags, argument)) {
      if (i + 1 >= arguments.size()) throw HostError(argument + " needs a value");
      // The next argument is taken as it stands, even when it starts with "--"; a flag given twice
      // keeps its last value.
      flags_[argument] = arguments[++i];
    } else if (known(switchFlags, argument)) {
      // The empty value marks the switch as given, so Has is true and Value answers an empty text,
      // not nothing.
      flags_[argument] = "";
    } else {
      throw HostError("unknown option " + argument);
    }
  }
}

std::optional<std::string> Options::Value(const std::string& flag) const {
  const auto found = flags_.find(flag);
  if (found == flags_.end()) return std::nullopt;
  return found->second;
}

const std::string& Options::Word(std::size_t index, const char* what) const {
  if (index >= words_.size()) throw HostError(std::string("missing ") + what);
  return words_[index];
}

void Options::ExpectWordsAtMost(std::size_t count) const {
  if (words_.size() > count) throw HostError("unexpected argument " + words_[count]);
}

void Options::ExpectFlagsAmong(const std::string& command, const std::vector<std::string>& used) const {
  for (const auto& [flag, value] : flags_) {
    if (std::find(used.begin(), used.end(), flag) != used.end()) continue;
    std::string list;
    for (const std::string& name : used) list += (list.empty() ? "" : ", ") + name;
    throw HostError(command + " does not use " + flag +
                    (list.empty() ? " (it takes no options)" : " (it takes " + list + ")"));
  }
}

unsigned long ParseCount(const std::string& text, const char* what) {
  errno = 0;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, 0);
  // strtoul would wrap a negative number instead of failing, so a leading minus is refused here.
  // "12a" leaves end at the "a", and an overflow shows in errno, which is why it is cleared first.
  if (text.empty() || text[0] == '-' || end == nullptr || *end != 0 || errno != 0)
    throw HostError(std::string(what) + " must be a whole number, not \"" + text + "\"");
  return value;
}

}  // namespace zl::host
