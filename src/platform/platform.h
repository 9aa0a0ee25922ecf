// The ports through which the plug-in reaches the platform. An adapter (Windows or our
// POSIX stand-ins) fills them in; tests may replace single ports for a while.
#pragma once

#include "platform/colour_port.h"
#include "platform/dialog_port.h"
#include "platform/drawing_port.h"
#include "platform/file_port.h"
#include "platform/heap_port.h"
#include "platform/library_port.h"
#include "platform/notice_port.h"
#include "platform/profile_port.h"
#include "platform/resource_port.h"
#include "platform/spooler_port.h"
#include "platform/system_port.h"

namespace zl {

struct Platform {
  ProfilePort* profile = nullptr;
  SpoolerPort* spooler = nullptr;
  LibraryPort* library = nullptr;
  SystemPort* system = nullptr;
  HeapPort* heap = nullptr;
  DialogPort* dialogs = nullptr;
  NoticePort* notices = nullptr;
  ResourcePort* resources = nullptr;
  DrawingPort* drawing = nullptr;
  ColourPort* colour = nullptr;
  FilePort* file = nullptr;
};

// The process's platform, filled by the adapter on first use.
Platform& platform();

inline ProfilePort& Profile() { return *platform().profile; }
inline SpoolerPort& Spooler() { return *platform().spooler; }
inline LibraryPort& Library() { return *platform().library; }
inline SystemPort& System() { return *platform().system; }
inline HeapPort& Heap() { return *platform().heap; }
inline DialogPort& Dialogs() { return *platform().dialogs; }
inline NoticePort& Notices() { return *platform().notices; }
inline ResourcePort& Resources() { return *platform().resources; }
inline DrawingPort& Drawing() { return *platform().drawing; }
inline ColourPort& Colour() { return *platform().colour; }
inline FilePort& Files() { return *platform().file; }

}  // namespace zl
