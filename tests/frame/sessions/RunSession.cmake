# Runs the host with the arguments after "--" and compares what it printed on standard output, then on
# standard error, and its exit code with the expected file:
#   <standard output>[stderr]
#   <standard error>[exit CODE]
# With FRESH set, the host runs in that folder, emptied first, for sessions that write files; the files
# COPY names (a list) are copied there first and must be left byte for byte as they were; the settings
# it stores go to a folder there.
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
  # The settings the session stores stay with it.
  set(ENV{KVO_SETTINGS_DIR} ${FRESH}/settings)
  foreach(copied ${COPY})
    file(COPY ${copied} DESTINATION ${FRESH})
  endforeach()
endif()
execute_process(COMMAND ${HALVORN} ${args} ${where} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
set(actual "${out}[stderr]\n${err}[exit ${code}]\n")
foreach(copied ${COPY})
  get_filename_component(name ${copied} NAME)
  file(SHA256 ${copied} before)
  file(SHA256 ${FRESH}/${name} after)
  if(NOT before STREQUAL after)
    message(FATAL_ERROR "the session changed ${name}")
  endif()
endforeach()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  string(REPLACE ";" " " shown "${args}")
  message(NOTICE "halvorn ${shown} printed:\n${actual}")
  message(FATAL_ERROR "which is not what ${EXPECTED} holds")
endif()
