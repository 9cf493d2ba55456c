# The layering of the code (see tests/layering/check_layering.cmake), and a check that the check
# itself catches faults.
add_test(NAME Layering
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}
    -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/check_layering.cmake)
add_test(NAME LayeringCatchesViolations
  COMMAND ${CMAKE_COMMAND} -DCHECKER=${CMAKE_CURRENT_SOURCE_DIR}/layering/check_layering.cmake
    -DWORK=${CMAKE_CURRENT_BINARY_DIR}/layering-check
    -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/catches_violations.cmake)
