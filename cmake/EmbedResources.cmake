# Writes a C++ source that carries a resource script (.rc), the headers it includes with
# #include "..." and the files its BITMAP and ICON statements name, as the shared object's
# resources on POSIX (src/posix/ui/resource_bundle.h). The source exports the accessor
# ZlResources with default visibility, so that the toolkit finds it through the module
# handle even in a library that hides its other symbols.
#   embed_resource_script(OUTPUT <file.cpp> SCRIPT <file.rc>)
function(embed_resource_script)
  cmake_parse_arguments(ARG "" "OUTPUT;SCRIPT" "" ${ARGN})
  get_filename_component(folder ${ARG_SCRIPT} DIRECTORY)
  get_filename_component(script_name ${ARG_SCRIPT} NAME)

  # The names the script refers to, in the order it names them.
  file(STRINGS ${ARG_SCRIPT} lines ENCODING UTF-8)
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^#include \"([^\"]+)\"")
      list(APPEND names ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[A-Za-z0-9_]+[ \t]+(BITMAP|ICON)[ \t]+\"([^\"]+)\"")
      list(APPEND names ${CMAKE_MATCH_2})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES names)

  set(body "")
  set(entries "")
  file(SHA256 ${ARG_SCRIPT} digests)
  _zl_embed_bytes(${ARG_SCRIPT} script body)
  file(SIZE ${ARG_SCRIPT} script_size)
  set(index 0)
  foreach(name IN LISTS names)
    set(path ${folder}/${name})
    if(NOT EXISTS ${path})
      message(FATAL_ERROR "${ARG_SCRIPT} names ${name}, which does not exist")
    endif()
    _zl_embed_bytes(${path} file${index} body)
    file(SIZE ${path} size)
    string(APPEND entries "    {\"${name}\", file${index}, ${size}},\n")
    file(SHA256 ${path} digest)
    string(APPEND digests ${digest})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    math(EXPR index "${index} + 1")
  endforeach()
  string(SHA256 digest "${digests}")
  if(index EQUAL 0)
    string(APPEND entries "    {\"\", script, 0},\n")  # no file: a placeholder never counted
  endif()

  set(source "// Generated from ${ARG_SCRIPT}; do not edit.\n#include \"posix/ui/resource_bundle.h\"\n\nnamespace {\n${body}")
  string(APPEND source "const ZlResourceFile files[] = {\n${entries}};\n")
  string(APPEND source "const ZlResourceBundle bundle = {\"${script_name}\", script, ${script_size}, files, ${index}, \"${digest}\"};\n")
  string(APPEND source "}  // namespace\n\nextern \"C\" __attribute__((visibility(\"default\"))) const ZlResourceBundle* ZlResources() {\n  return &bundle;\n}\n")
  file(CONFIGURE OUTPUT ${ARG_OUTPUT} CONTENT "${source}" @ONLY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_SCRIPT})
endfunction()

# Appends "const unsigned char <variable>[] = {...};" holding the file's bytes (and a
# terminating 0 that is not counted) to the variable named by out.
function(_zl_embed_bytes path variable out)
  file(READ ${path} content HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
  set(${out} "${${out}}const unsigned char ${variable}[] = {${bytes} 0};\n" PARENT_SCOPE)
endfunction()
