// The Windows host records what the plug-in asks of the system by replacing entries of the
// import address table of each module it watches: the plug-in, and every library the
// plug-in loads in turn. Each replacement records the call, as the headless toolkit does,
// and then calls the system or answers in its place.
#include <algorithm>
#include <cstring>
#include <cwctype>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/utf8.h"
#include "plugin_calls.h"
#include "win32/win32_handles.h"

#include <commdlg.h>
#include <shellapi.h>

namespace zl::host {
namespace {

using win32::FromApi;

// SE_ERR_FNF: what the shell answers when there is nothing to open; above 32: opened.
constexpr INT_PTR kShellFileNotFound = 2;
constexpr INT_PTR kShellOpened = 42;

WString TextOrEmpty(const wchar_t* text) { return FromApi(text); }

// A library's file name without its folder, in lower case: Windows file names ignore case.
std::string FileNameOf(const std::wstring& path) {
  std::wstring name = std::filesystem::path(path).filename().wstring();
  std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return std::towlower(c); });
  return ToUtf8(FromApi(name.c_str()));
}

std::wstring ModulePath(::HMODULE module) {
  std::vector<wchar_t> buffer(32768, L'\0');
  const DWORD length = GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
  return std::wstring(buffer.data(), length);
}

// What the replaced entries record into, and the entries to put back.
struct Recording {
  // An import entry replaced, and what it held before.
  struct Replaced {
    void** slot;
    void* original;
  };

  Transcript shown;
  std::deque<std::optional<WString>> fileChoices;
  std::vector<std::string> answerErrors;
  std::map<std::string, std::size_t> loads;                  // by lower-case file name
  std::map<std::string, ::HMODULE> handles;                  // the latest load's, by lower-case file name
  std::optional<std::pair<::DWORD, ::DWORD>> systemVersion;  // none: the system's own
  std::vector<Replaced> replaced;

  void Watch(::HMODULE module);
  void Replace(void** slot, void* replacement);
  void RestoreAll();
  void CountLoad(const std::string& fileName, ::HMODULE module) {
    ++loads[fileName];
    handles[fileName] = module;
  }
};

// One PluginCalls records at a time; the replaced entries reach it through this.
Recording* active = nullptr;

void Record(ShownEvent event) {
  if (active != nullptr) active->shown.Add(std::move(event));
}

int WINAPI RecordMessageBox(::HWND owner, const wchar_t* text, const wchar_t* caption, ::UINT style) {
  // The real box opens, so that the scenario's answer is given to a real window.
  const int answer = MessageBoxW(owner, text, caption, style);
  MessageBoxShown shown;
  shown.owner = owner;
  shown.text = TextOrEmpty(text);
  if (caption != nullptr) shown.caption = FromApi(caption);
  shown.style = style;
  shown.answer = answer;
  Record(std::move(shown));
  return answer;
}

::BOOL WINAPI RecordBeep(::UINT type) {
  Record(BeepSounded{type});
  return MessageBeep(type);
}

// The host stands in for the system here: a help viewer or a browser would open windows
// that the scenario does not own and that nothing would close, so the call is only
// recorded and answered as the system answers a call that succeeded.
::BOOL WINAPI RecordHelp(::HWND window, const wchar_t* helpFile, ::UINT command, ::ULONG_PTR data) {
  const bool child = window != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0;
  Record(HelpShown{window, child ? GetDlgCtrlID(window) : 0, TextOrEmpty(helpFile), command, data});
  return TRUE;
}

::HINSTANCE WINAPI RecordShellOpen(::HWND owner, const wchar_t* verb, const wchar_t* file, const wchar_t* parameters,
                                   const wchar_t* directory, INT show) {
  Record(
      ShellOpened{owner, TextOrEmpty(verb), TextOrEmpty(file), TextOrEmpty(parameters), TextOrEmpty(directory), show});
  const INT_PTR answer = file == nullptr || *file == 0 ? kShellFileNotFound : kShellOpened;
  return reinterpret_cast<::HINSTANCE>(answer);
}

// The open-file dialog is answered from the scenario's queue instead of a user browsing
// folders; a dialog that comes with no answer queued is cancelled.
::BOOL WINAPI RecordOpenFile(::OPENFILENAMEW* dialog) {
  if (dialog == nullptr) return FALSE;
  OpenFileShown shown{dialog->hwndOwner, TextOrEmpty(dialog->lpstrTitle), TextOrEmpty(dialog->lpstrInitialDir), {}, {}};
  for (const wchar_t* part = dialog->lpstrFilter; part != nullptr && *part != 0; part += wcslen(part) + 1) {
    if (!shown.filter.empty()) shown.filter += u'|';
    shown.filter += FromApi(part);
  }
  std::optional<WString> path;
  if (active != nullptr && !active->fileChoices.empty()) {
    path = std::move(active->fileChoices.front());
    active->fileChoices.pop_front();
  } else if (active != nullptr) {
    active->answerErrors.push_back("an open-file dialog came with no choice queued; it was cancelled");
  }
  // A path longer than the buffer fails, as the system dialog does.
  const bool chose = path && dialog->lpstrFile != nullptr && path->size() < dialog->nMaxFile;
  if (chose) {
    std::copy(path->c_str(), path->c_str() + path->size() + 1, reinterpret_cast<WCHAR*>(dialog->lpstrFile));
    shown.chosen = *path;
  }
  Record(std::move(shown));
  return chose ? TRUE : FALSE;
}

// A library the plug-in loads is counted and watched in turn; one loaded as data or as an
// image of resources runs no code, so there is nothing of it to watch, and it has no module
// path: the path it was loaded from names it.
::HMODULE Loaded(::HMODULE module, const wchar_t* name, ::DWORD flags = 0) {
  constexpr ::DWORD kNoCode =
      LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_DATAFILE_EXCLUSIVE | LOAD_LIBRARY_AS_IMAGE_RESOURCE;
  if (module == nullptr || active == nullptr) return module;
  if ((flags & kNoCode) != 0) {
    if (name != nullptr) active->CountLoad(FileNameOf(name), module);
    return module;
  }
  active->CountLoad(FileNameOf(ModulePath(module)), module);
  active->Watch(module);
  return module;
}

::HMODULE WINAPI RecordLoad(const wchar_t* name) { return Loaded(LoadLibraryW(name), name); }

::HMODULE WINAPI RecordLoadEx(const wchar_t* name, ::HANDLE file, ::DWORD flags) {
  return Loaded(LoadLibraryExW(name, file, flags), name, flags);
}

// The plug-in asks ntdll for the system's version by name: it gets the host's stand-in,
// which reports the scenario's version where one was set.
using RtlGetVersionFunction = LONG(WINAPI*)(::RTL_OSVERSIONINFOW*);

LONG WINAPI ReportVersion(::RTL_OSVERSIONINFOW* version) {
  const auto real = reinterpret_cast<RtlGetVersionFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
  const LONG status = real != nullptr ? real(version) : -1;
  if (status == 0 && active != nullptr && active->systemVersion) {
    version->dwMajorVersion = active->systemVersion->first;
    version->dwMinorVersion = active->systemVersion->second;
  }
  return status;
}

::FARPROC WINAPI FindExport(::HMODULE module, const char* name) {
  // An ordinal is passed as a number below 0x10000, never as a name.
  const bool byName = reinterpret_cast<ULONG_PTR>(name) > 0xFFFF;
  if (byName && std::strcmp(name, "RtlGetVersion") == 0 && module == GetModuleHandleW(L"ntdll.dll"))
    return reinterpret_cast<::FARPROC>(reinterpret_cast<void*>(ReportVersion));
  return GetProcAddress(module, name);
}

struct Replacement {
  const char* name;
  void* function;
};

const Replacement kReplacements[] = {
    {"MessageBoxW", reinterpret_cast<void*>(RecordMessageBox)},
    {"MessageBeep", reinterpret_cast<void*>(RecordBeep)},
    {"WinHelpW", reinterpret_cast<void*>(RecordHelp)},
    {"ShellExecuteW", reinterpret_cast<void*>(RecordShellOpen)},
    {"GetOpenFileNameW", reinterpret_cast<void*>(RecordOpenFile)},
    {"LoadLibraryW", reinterpret_cast<void*>(RecordLoad)},
    {"LoadLibraryExW", reinterpret_cast<void*>(RecordLoadEx)},
    {"GetProcAddress", reinterpret_cast<void*>(FindExport)},
};

bool IsReplacement(void* function) {
  return std::any_of(std::begin(kReplacements), std::end(kReplacements),
                     [&](const Replacement& r) { return r.function == function; });
}

// Whether the slot is still in a loaded image: a module the plug-in or the host unloaded
// before this went has no entries left to put back.
bool InLoadedImage(void** slot) {
  ::MEMORY_BASIC_INFORMATION memory{};
  return VirtualQuery(slot, &memory, sizeof memory) == sizeof memory && memory.State == MEM_COMMIT &&
         memory.Type == MEM_IMAGE;
}

void Write(void** slot, void* value) {
  ::DWORD protection = 0;
  if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return;
  *slot = value;
  VirtualProtect(slot, sizeof *slot, protection, &protection);
}

void Recording::Watch(::HMODULE module) {
  auto* base = reinterpret_cast<BYTE*>(module);
  const auto* dos = reinterpret_cast<const ::IMAGE_DOS_HEADER*>(base);
  if (dos->e_magic != IMAGE_DOS_SIGNATURE) return;
  const auto* nt = reinterpret_cast<const ::IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  if (nt->Signature != IMAGE_NT_SIGNATURE) return;
  const ::IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (imports.VirtualAddress == 0) return;
  for (auto* library = reinterpret_cast<const ::IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress);
       library->Name != 0; ++library) {
    // The names live in the original thunks; the bound addresses in the first thunks.
    if (library->OriginalFirstThunk == 0) continue;
    const auto* named = reinterpret_cast<const ::IMAGE_THUNK_DATA*>(base + library->OriginalFirstThunk);
    auto* bound = reinterpret_cast<::IMAGE_THUNK_DATA*>(base + library->FirstThunk);
    for (; named->u1.AddressOfData != 0; ++named, ++bound) {
      if (IMAGE_SNAP_BY_ORDINAL(named->u1.Ordinal)) continue;
      const auto* import = reinterpret_cast<const ::IMAGE_IMPORT_BY_NAME*>(base + named->u1.AddressOfData);
      const char* name = reinterpret_cast<const char*>(import->Name);
      for (const Replacement& replacement : kReplacements)
        if (std::strcmp(name, replacement.name) == 0)
          Replace(reinterpret_cast<void**>(&bound->u1.Function), replacement.function);
    }
  }
}

void Recording::Replace(void** slot, void* replacement) {
  if (*slot == replacement) return;  // a module watched twice
  replaced.push_back({slot, *slot});
  Write(slot, replacement);
}

void Recording::RestoreAll() {
  // Last first: a slot replaced again after its module was loaded anew ends as it began.
  for (auto entry = replaced.rbegin(); entry != replaced.rend(); ++entry)
    if (InLoadedImage(entry->slot) && IsReplacement(*entry->slot)) Write(entry->slot, entry->original);
  replaced.clear();
}

}  // namespace

struct PluginCalls::State : Recording {};

PluginCalls::PluginCalls() : state_(std::make_unique<State>()) { active = state_.get(); }

PluginCalls::~PluginCalls() {
  state_->RestoreAll();
  active = nullptr;
}

void PluginCalls::Watch(HMODULE library) {
  if (library != nullptr) state_->Watch(win32::As<::HMODULE>(library));
}

const Transcript& PluginCalls::Shown() const { return state_->shown; }

void PluginCalls::QueueFileChoice(std::optional<WString> path) { state_->fileChoices.push_back(std::move(path)); }

std::vector<std::string> PluginCalls::AnswerErrors() const { return state_->answerErrors; }

bool PluginCalls::AnswersUsed() const { return state_->fileChoices.empty(); }

void PluginCalls::ReportSystemVersion(DWORD major, DWORD minor) { state_->systemVersion = {{major, minor}}; }

std::size_t PluginCalls::LoadsOf(const std::string& fileName) const {
  const auto found = state_->loads.find(FileNameOf(std::filesystem::path(fileName).wstring()));
  return found == state_->loads.end() ? 0 : found->second;
}

HMODULE PluginCalls::LatestLoadOf(const std::string& fileName) const {
  const auto found = state_->handles.find(FileNameOf(std::filesystem::path(fileName).wstring()));
  return found == state_->handles.end() ? nullptr : reinterpret_cast<HMODULE>(found->second);
}

}  // namespace zl::host
