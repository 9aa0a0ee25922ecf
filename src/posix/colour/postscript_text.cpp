#include "posix/colour/postscript_text.h"

#include <cmath>
#include <cstdio>

namespace zl::posix::colour {

std::string PostScriptNumber(double value) {
  if (!std::isfinite(value)) value = 0;
  char text[64];
  std::snprintf(text, sizeof text, "%.5f", value);
  std::string number = text;
  while (number.back() == '0') number.pop_back();
  if (number.back() == '.') number.pop_back();
  if (number == "-0") number = "0";
  return number;
}

std::string PostScriptArray(const std::vector<double>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i != 0) text += ' ';
    text += PostScriptNumber(values[i]);
  }
  return text + "]";
}

std::string HexString(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  constexpr std::size_t kBytesPerLine = 32;
  std::string text = "<";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i != 0 && i % kBytesPerLine == 0) text += '\n';
    text += kDigits[bytes[i] >> 4];
    text += kDigits[bytes[i] & 0xF];
  }
  return text + ">";
}

std::string SampledCurveProcedure(const std::vector<double>& samples) {
  const std::string last = std::to_string(samples.size() - 1);
  const std::string beforeLast = std::to_string(samples.size() - 2);
  // t = x * last; i = floor(t), at most last - 1; f = t - i; answer T[i] + (T[i+1] - T[i]) * f.
  // The table is a procedure body, so it is pushed as one object and read with get.
  std::string text = "{0 max 1 min " + last + " mul dup cvi dup " + last + " ge {pop " + beforeLast + "} if\n{";
  for (std::size_t i = 0; i < samples.size(); ++i) {
    text += (i % 12 == 0) ? "\n" : " ";
    text += PostScriptNumber(samples[i]);
  }
  text += "}\n3 1 roll exch 1 index sub 3 1 roll 2 copy get 3 1 roll 1 add get 1 index sub 3 -1 roll mul add}";
  return text;
}

}  // namespace zl::posix::colour
