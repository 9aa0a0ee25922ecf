// The Windows adapter: the Windows API behind every port.
#include "platform/platform.h"
#include "win32/win32_colour.h"
#include "win32/win32_file.h"
#include "win32/win32_heap.h"
#include "win32/win32_library.h"
#include "win32/win32_profile.h"
#include "win32/win32_spooler.h"
#include "win32/win32_system.h"
#include "win32/win32_ui.h"

namespace zl {
namespace {

struct Win32Platform {
  win32::Win32Profile profile;
  win32::Win32Spooler spooler;
  win32::Win32Library library;
  win32::Win32System system;
  win32::Win32Heap heap;
  win32::Win32Colour colour;
  win32::Win32File files;
  win32::Win32Dialogs dialogs;
  win32::Win32Notices notices;
  win32::Win32Resources resources;
  win32::Win32Drawing drawing;
  Platform ports{&profile, &spooler,   &library, &system, &heap, &dialogs,
                 &notices, &resources, &drawing, &colour, &files};
};

}  // namespace

Platform& platform() {
  // Built on the first call; later calls return the same table.
  static Win32Platform instance;
  return instance.ports;
}
}  // namespace zl
