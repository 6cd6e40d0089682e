# Every test runs with HOME and the XDG folders inside the build tree, so that no test reads or
# writes the machine's own (the player's saved data, caches that a driver keeps there) and a fresh
# machine runs the suite as this one does. Temporary folders stay in the system's, where a test
# that drops its privileges can still reach them; each test makes and removes its own there.
set(HELIX_TEST_SCRATCH ${CMAKE_BINARY_DIR}/test-scratch)
file(MAKE_DIRECTORY ${HELIX_TEST_SCRATCH}/home ${HELIX_TEST_SCRATCH}/runtime)
# The sound server's client keeps its sockets in the runtime folder, else in a folder in /tmp.
file(CHMOD ${HELIX_TEST_SCRATCH}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
# Headless tests start at this moment and in its zone, never at the machine's (see
# tests/support/test_clock.h). In a zone far from UTC, where UTC's date is still the day before, a
# mix-up of the two shows in every run.
set(HELIX_TEST_CLOCK_START 2026-06-10T08:00:00+09:00)
set(HELIX_TEST_ENVIRONMENT
    HELIX_CLOCK_START=set:${HELIX_TEST_CLOCK_START}
    HOME=set:${HELIX_TEST_SCRATCH}/home
    XDG_RUNTIME_DIR=set:${HELIX_TEST_SCRATCH}/runtime
    XDG_DATA_HOME=set:${HELIX_TEST_SCRATCH}/home/.local/share
    XDG_CONFIG_HOME=set:${HELIX_TEST_SCRATCH}/home/.config
    XDG_CACHE_HOME=set:${HELIX_TEST_SCRATCH}/home/.cache)

# Gives the scratch environment to the tests of the calling folder: those added there so far, and
# those that gtest_discover_tests finds at test time for TARGETS, through an include file that
# runs after the ones that add them.
function(helix_scratch_environment)
  get_property(added DIRECTORY PROPERTY TESTS)
  if(added)
    set_tests_properties(${added} PROPERTIES ENVIRONMENT_MODIFICATION "${HELIX_TEST_ENVIRONMENT}")
  endif()
  set(script "")
  foreach(target ${ARGN})
    string(APPEND script "foreach(name IN LISTS ${target}_TESTS)\n"
           "  set_tests_properties(\"\${name}\" PROPERTIES ENVIRONMENT_MODIFICATION\n"
           "                       \"${HELIX_TEST_ENVIRONMENT}\")\n"
           "endforeach()\n")
  endforeach()
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/scratch_environment.cmake "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
                                         ${CMAKE_CURRENT_BINARY_DIR}/scratch_environment.cmake)
endfunction()
