# helix_define_build_commit(<source>)
#
# Compiles one source file with HELIX_BUILD_COMMIT, the checked-out commit as a text literal. The
# text is empty outside a git checkout.
function(helix_define_build_commit source)
  execute_process(COMMAND git rev-parse HEAD --path-format=absolute --git-path logs/HEAD
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE answer RESULT_VARIABLE failed ERROR_QUIET)
  set(commit "")
  if(NOT failed AND answer MATCHES "^([0-9a-f]+)\n([^\n]+)")
    set(commit ${CMAKE_MATCH_1})
    if(EXISTS "${CMAKE_MATCH_2}")
      # Git appends to this file whenever HEAD moves.
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_MATCH_2}")
    endif()
  endif()
  set_property(SOURCE ${source} APPEND PROPERTY COMPILE_DEFINITIONS HELIX_BUILD_COMMIT="${commit}")
endfunction()
