// Pieces of PostScript text for the colour space arrays we write: numbers, hexadecimal
// strings and sampled curves as procedures that need no name defined outside them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zl::posix::colour {

// A number with at most five decimals and no exponent ("0.96420", "1", "-128").
std::string PostScriptNumber(double value);

// Numbers separated by blanks, in brackets: "[0 1 0 1]".
std::string PostScriptArray(const std::vector<double>& values);

// A hexadecimal string "<...>" of bytes, broken into lines of 64 digits.
std::string HexString(const std::vector<std::uint8_t>& bytes);

// A procedure that maps an operand in [0, 1] (clamped) to the curve through samples taken
// at equal steps over [0, 1], interpolating linearly between them. The samples stand inside
// the procedure. At least two samples.
std::string SampledCurveProcedure(const std::vector<double>& samples);

}  // namespace zl::posix::colour
