# Cross build for Windows (x86) with mingw-w64 (posix threads variant).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Where the machine runs 32-bit programs and has 32-bit Wine, the tests run under it as the
# x64 build's do under 64-bit Wine; elsewhere the build is only checked without running it.
if(NOT DEFINED ZL_X86_RUNS)
  execute_process(COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/../tests/wine/runs_32bit.sh
                  RESULT_VARIABLE zl_x86_probe OUTPUT_QUIET ERROR_QUIET)
  if(zl_x86_probe EQUAL 0)
    set(ZL_X86_RUNS ON CACHE BOOL "This machine runs the x86 build under 32-bit Wine")
  else()
    set(ZL_X86_RUNS OFF CACHE BOOL "This machine runs the x86 build under 32-bit Wine")
  endif()
endif()
if(ZL_X86_RUNS)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/wine/wine-run.sh --arch x86
      --prefix ${CMAKE_BINARY_DIR}/wine-prefix)
endif()
