// An output stream that writes each line it is given into another stream behind an
// indentation that can change between lines: the transcript sets what a step prints under
// the step's own line.
#pragma once

#include <functional>
#include <ostream>
#include <streambuf>
#include <string>
#include <utility>

namespace zl::host {

class IndentedOutput : private std::streambuf, public std::ostream {
 public:
  explicit IndentedOutput(std::ostream& into) : std::ostream(this), into_(into) {}

  void SetIndent(std::string indent) { indent_ = std::move(indent); }
  // Each whole line written is also handed to sink, without its indentation.
  void KeepLines(std::function<void(std::string)> sink) { sink_ = std::move(sink); }

 private:
  using Traits = std::streambuf::traits_type;

  std::streambuf::int_type overflow(std::streambuf::int_type c) override {
    if (Traits::eq_int_type(c, Traits::eof())) return c;
    if (atLineStart_) into_ << indent_;
    into_.put(Traits::to_char_type(c));
    atLineStart_ = Traits::to_char_type(c) == '\n';
    if (!atLineStart_) {
      line_ += Traits::to_char_type(c);
    } else if (sink_) {
      sink_(std::exchange(line_, {}));
    }
    return c;
  }

  int sync() override {
    into_.flush();
    return 0;
  }

  std::ostream& into_;
  std::string indent_;
  bool atLineStart_ = true;
  std::string line_;
  std::function<void(std::string)> sink_;
};

}  // namespace zl::host
