# Every shipped stage must pass the stage checker: parses cleanly, its stored solution clears the
# board, and it is the only solution.
if(TARGET stagegen)
  add_test(NAME stagegen_check_shipped
           COMMAND $<TARGET_FILE:stagegen> check ${WATTSOME_ASSETS_DIR}/map)
endif()
