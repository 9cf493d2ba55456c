# Scenario scripts played by the real program: every tests/scenario/scripts/*.script is a CTest
# case that runs `wattsome --headless` on a fresh data folder with a frame limit, so a hang fails
# fast. A script passes when the run ends with status 0 and its dumps hold the fields that the
# .expect file beside it lists.
if(TARGET wattsome)
  file(GLOB WATTSOME_SCENARIO_SCRIPTS CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/scenario/scripts/*.script)
  foreach(script ${WATTSOME_SCENARIO_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/scenario-runs/${name})
    add_test(NAME scenario_script.${name}
      COMMAND ${CMAKE_COMMAND}
        -DPROGRAM=$<TARGET_FILE:wattsome> -DSCRIPT=${script} -DWORK=${work}
        -DEXPECT=${CMAKE_CURRENT_SOURCE_DIR}/scenario/scripts/${name}.expect
        -P ${CMAKE_CURRENT_SOURCE_DIR}/scenario/run_script.cmake)
    set_tests_properties(scenario_script.${name} PROPERTIES TIMEOUT 120)
  endforeach()
endif()
