# Compiles a module's resource script (.rc) with the mingw-w64 resource compiler into the
# binary resource file (.res) the Windows build links into its DLL, and embeds that file
# in a POSIX shared object, where there is no resource section: a generated C++ source
# holds its bytes and exports the accessor ZlResources with default visibility, so that
# the toolkit finds them through the module handle (src/posix/ui/resource_bundle.h) even
# in a library that hides its other symbols.
#   embed_compiled_resources(TARGET <target> SCRIPT <file.rc>)
# The script finds its headers and artwork relative to its own folder.
#
# Run as a script (cmake -P) at build time, it writes the source:
#   -DRES=<file.res> -DOUTPUT=<file.cpp>

if(CMAKE_SCRIPT_MODE_FILE)
  get_filename_component(res_name ${RES} NAME)
  file(READ ${RES} content HEX)
  file(SIZE ${RES} size)
  file(SHA256 ${RES} digest)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
  file(WRITE ${OUTPUT}.new
    "// Generated from ${RES}; do not edit.\n"
    "#include \"posix/ui/resource_bundle.h\"\n\n"
    "namespace {\n"
    "const unsigned char bytes[] = {${bytes}};\n"
    "const ZlResourceBundle bundle = {\"${res_name}\", bytes, ${size}, \"${digest}\"};\n"
    "}  // namespace\n\n"
    "extern \"C\" __attribute__((visibility(\"default\"))) const ZlResourceBundle* ZlResources() {\n"
    "  return &bundle;\n"
    "}\n")
  file(RENAME ${OUTPUT}.new ${OUTPUT})
  return()
endif()

find_program(ZL_WINDRES NAMES x86_64-w64-mingw32-windres i686-w64-mingw32-windres REQUIRED
             DOC "the mingw-w64 resource compiler (Debian: binutils-mingw-w64-x86-64)")
# <winresrc.h> and the headers it includes (Debian: mingw-w64-common).
find_path(ZL_WINRESRC_DIR winresrc.h
          PATHS /usr/share/mingw-w64/include /usr/x86_64-w64-mingw32/include /usr/i686-w64-mingw32/include
          NO_DEFAULT_PATH REQUIRED)

function(embed_compiled_resources)
  cmake_parse_arguments(ARG "" "TARGET;SCRIPT" "" ${ARGN})
  get_filename_component(folder ${ARG_SCRIPT} DIRECTORY)
  get_filename_component(stem ${ARG_SCRIPT} NAME_WE)
  set(res ${CMAKE_CURRENT_BINARY_DIR}/${stem}.res)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${stem}.res.cpp)
  # What the script may include or name: its folder's headers and artwork.
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.bmp ${folder}/*.ico)

  # The resource compiler preprocesses with the cross compiler by default, which a Linux
  # build need not have; the host's compiler reads the resource headers as well when told
  # it compiles resources for Windows.
  add_custom_command(
    OUTPUT ${res}
    COMMAND ${ZL_WINDRES} --preprocessor=${CMAKE_CXX_COMPILER} --preprocessor-arg=-E
            --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED --preprocessor-arg=-D_WIN32
            -I${folder} -I${ZL_WINRESRC_DIR} -O res ${ARG_SCRIPT} ${res}
    DEPENDS ${ARG_SCRIPT} ${inputs}
    COMMENT "Compiling the resources of ${stem}.rc"
    VERBATIM)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DRES=${res} -DOUTPUT=${source} -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${res} ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Embedding ${stem}.res"
    VERBATIM)
  # The target may be defined in another folder, whose build does not see this one's rules.
  add_custom_target(${ARG_TARGET}_resources DEPENDS ${source})
  add_dependencies(${ARG_TARGET} ${ARG_TARGET}_resources)
  set_source_files_properties(${source} TARGET_DIRECTORY ${ARG_TARGET} PROPERTIES GENERATED TRUE)
  target_sources(${ARG_TARGET} PRIVATE ${source})
endfunction()
