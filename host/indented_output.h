// An output stream that writes each line it is given into another stream behind an
// indentation that can change between lines: the transcript sets what a step prints under
// the step's own line.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace zl::host {

class IndentedOutput : private std::streambuf, public std::ostream {
 public:
  explicit IndentedOutput(std::ostream& into) : std::ostream(this), into_(into) {}

  void SetIndent(std::string indent) { indent_ = std::move(indent); }

 private:
  using Traits = std::streambuf::traits_type;

  std::streambuf::int_type overflow(std::streambuf::int_type c) override {
    if (Traits::eq_int_type(c, Traits::eof())) return c;
    if (atLineStart_) into_ << indent_;
    into_.put(Traits::to_char_type(c));
    atLineStart_ = Traits::to_char_type(c) == '\n';
    return c;
  }

  int sync() override {
    into_.flush();
    return 0;
  }

  std::ostream& into_;
  std::string indent_;
  bool atLineStart_ = true;
};

}  // namespace zl::host
