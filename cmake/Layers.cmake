# The layers of src/ as targets that see only what they may include. Every include names
# its folder ("core/module_state.h"), so a target's include root is a folder of links to
# the folders it may see and nothing else: an include of any other folder does not compile.
# tests/layers/check_includes.py checks what a root cannot express (system headers).

# zl_layer_includes(TARGET FOLDER...): TARGET sees FOLDER..., each a
# folder of src/ or "resources" (the resource numbers).
function(zl_layer_includes target)
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    if(folder STREQUAL "resources")
      set(source ${PROJECT_SOURCE_DIR}/resources)
    else()
      set(source ${PROJECT_SOURCE_DIR}/src/${folder})
    endif()
    file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# zl_link_alone(TARGET LIBRARY [SOURCE...]): TARGET is the whole of the static LIBRARY, with
# the libraries it links itself (those below it) and the adapter, linked into a shared
# object that must resolve every symbol. A call into a library linked above it is then an
# undefined symbol and the build fails. SOURCE files join the link (the check's own test
# adds a call upward this way).
function(zl_link_alone target library)
  set(empty ${PROJECT_BINARY_DIR}/layers/link_alone.cpp)
  file(CONFIGURE OUTPUT ${empty} CONTENT "// The library linked whole is all there is.\n")
  add_library(${target} SHARED ${empty} ${ARGN})
  target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>" zlplatform)
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
endfunction()
