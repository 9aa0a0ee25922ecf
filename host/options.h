// The host's command line: positional words and --flags.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zl::host {

class Options {
 public:
  // Flags that take a value and flags that stand alone; anything else starting with "--"
  // is refused.
  Options(const std::vector<std::string>& arguments, const std::vector<std::string>& valueFlags,
          const std::vector<std::string>& switchFlags);

  const std::vector<std::string>& Words() const { return words_; }
  std::optional<std::string> Value(const std::string& flag) const;
  bool Has(const std::string& flag) const { return flags_.count(flag) != 0; }

  // The n-th positional word, or an error naming what was expected.
  const std::string& Word(std::size_t index, const char* what) const;
  // Refuses positional words beyond count.
  void ExpectWordsAtMost(std::size_t count) const;
  // Refuses every flag given that is not among those the command uses.
  void ExpectFlagsAmong(const std::string& command, const std::vector<std::string>& used) const;

 private:
  std::vector<std::string> words_;
  std::map<std::string, std::string> flags_;
};

// Reads a whole number in decimal or 0x-hexadecimal, or throws naming the flag.
unsigned long ParseCount(const std::string& text, const char* what);

}  // namespace zl::host
