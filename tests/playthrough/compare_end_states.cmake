# Compares the end-state digests of two playthroughs: with EXPECT "same" they must agree byte for byte, with
# "different" they must not. A missing or empty digest fails either way, so that a run that wrote nothing cannot
# pass as a difference.
#   cmake -DFIRST=a.state -DSECOND=b.state -DEXPECT=same|different -P compare_end_states.cmake
foreach(file ${FIRST} ${SECOND})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "no end state at ${file}: its playthrough did not write one")
  endif()
  file(SIZE ${file} size)
  if(size EQUAL 0)
    message(FATAL_ERROR "the end state at ${file} is empty")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FIRST} ${SECOND} RESULT_VARIABLE differ)
if(EXPECT STREQUAL "same" AND differ)
  execute_process(COMMAND diff ${FIRST} ${SECOND} OUTPUT_VARIABLE lines)
  string(SUBSTRING "${lines}" 0 2000 lines)
  message(FATAL_ERROR "one seed, two end states:\n${lines}")
elseif(EXPECT STREQUAL "different" AND NOT differ)
  message(FATAL_ERROR "two seeds ended in the same state")
endif()
