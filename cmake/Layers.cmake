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
