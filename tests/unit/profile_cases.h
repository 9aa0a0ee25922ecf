// The private-profile functions as both adapters must answer them: the native tests run
// these cases against the POSIX stand-in, the Windows tests against the system's own
// functions under Wine. A case is a file's bytes and calls on it, each with the answer it
// must give, rendered as text so that both programs compare and print alike. Both run as
// code page 936 (the Wine tests as zh_CN): files without a byte-order mark are in it.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "interface/win_types.h"

namespace zl::testing {

struct ProfileStep {
  std::string call;                                 // what is called, for the failure message
  std::function<std::string(const WCHAR*)> answer;  // calls it on the file, answers as text
  std::string expected;
};

struct ProfileCase {
  const char* name;
  std::string file;  // the file's bytes before the calls
  std::vector<ProfileStep> steps;
};

const std::vector<ProfileCase>& ProfileCases();

void PrintTo(const ProfileCase& profileCase, std::ostream* out);

}  // namespace zl::testing
