# Runs the host with the arguments after "--" and compares what it printed on standard output, then on
# standard error, and its exit code with the expected file:
#   <standard output>[stderr]
#   <standard error>[exit CODE]
# With FRESH set, the host runs in that folder, emptied first, for sessions that write files.
set(args "")
set(take OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(take)
    list(APPEND args "${CMAKE_ARGV${i}}")
  elseif("${CMAKE_ARGV${i}}" STREQUAL "--")
    set(take ON)
  endif()
endforeach()
set(where "")
if(DEFINED FRESH)
  file(REMOVE_RECURSE ${FRESH})
  file(MAKE_DIRECTORY ${FRESH})
  set(where WORKING_DIRECTORY ${FRESH})
endif()
execute_process(COMMAND ${HALVORN} ${args} ${where} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
set(actual "${out}[stderr]\n${err}[exit ${code}]\n")
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  string(REPLACE ";" " " shown "${args}")
  message(NOTICE "halvorn ${shown} printed:\n${actual}")
  message(FATAL_ERROR "which is not what ${EXPECTED} holds")
endif()
