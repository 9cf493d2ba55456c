# Runs one scenario script on a fresh data folder; the script's relative file names (dump,
# screenshot) land in WORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${PROGRAM} --headless --data-dir ${WORK}/data --script ${SCRIPT} --max-frames 36000
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SCRIPT} ended with status ${status}")
endif()
