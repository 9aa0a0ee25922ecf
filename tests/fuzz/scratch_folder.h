// A folder of the fuzz process's own for the files a target writes, removed at exit.
#pragma once

#include <filesystem>

namespace zl::fuzz {

// Made on first use, in memory (/dev/shm) where the machine has it: the INI stand-in syncs
// every write, which costs nothing there and would otherwise bound the runs per second.
const std::filesystem::path& ScratchFolder();

}  // namespace zl::fuzz
