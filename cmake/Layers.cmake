# helix_layer(<name> FOLDERS <folder>... [EXCLUDE <folder>...] [PUBLIC <library>...]
#             [PRIVATE <library>...])
#
# Makes the library helix_<name> from every .cpp file below the folders but main.cpp and those below
# the excluded folders. A layer without source files only passes its dependencies on.
function(helix_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE;PUBLIC;PRIVATE")
  list(TRANSFORM arg_FOLDERS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(folder ${arg_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${folder}/")
  endforeach()
  if(sources)
    add_library(helix_${name} STATIC ${sources})
    target_include_directories(helix_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(helix_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  else()
    add_library(helix_${name} INTERFACE)
    target_link_libraries(helix_${name} INTERFACE ${arg_PUBLIC})
  endif()
endfunction()
