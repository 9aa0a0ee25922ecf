# Precompiled standard headers for the libraries with many translation units, each of which
# would otherwise parse them anew. Only Clang (the fuzz preset) precompiles them: GCC 12
# does not keep the diagnostic pragmas of libstdc++'s headers in a precompiled header, so
# its flow warnings then fire inside std::string, and -Werror makes them errors. The GCC
# presets thus build every file without, where a file that misses an include of its own
# fails to compile.
option(ZL_PRECOMPILE_HEADERS "Precompile the standard headers of the host and the stand-ins (Clang only)" ON)

set(ZL_STANDARD_HEADERS
    <algorithm> <cstdint> <cstring> <filesystem> <fstream> <functional> <map> <memory> <optional>
    <set> <sstream> <stdexcept> <string> <string_view> <utility> <vector>)

# zl_precompile_headers(TARGET): TARGET precompiles the standard headers above, when the
# build precompiles headers.
function(zl_precompile_headers target)
  if(ZL_PRECOMPILE_HEADERS AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${target} PRIVATE ${ZL_STANDARD_HEADERS})
  endif()
endfunction()
