// A DLL built without the hardening the check wants: no stack checks, a fixed base address
// and data that may run. It has a local array, where the stack checks would go.
#include <cstring>

extern "C" __declspec(dllexport) int FixtureCopy(const char* text) {
  char buffer[64];
  std::strncpy(buffer, text, sizeof buffer - 1);
  buffer[sizeof buffer - 1] = 0;
  return buffer[0];
}
