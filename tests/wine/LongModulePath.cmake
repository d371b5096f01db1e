# Copies the Windows test program into a folder whose path is longer than MAX_PATH and runs it
# there under Wine (which starts it from its Unix path; CreateProcessW refuses such a name).
# Arguments: -DPROGRAM=<the .exe> -DWINE=<the loader> -DWORK=<a scratch folder>
#            -DLIMIT=<seconds it may take>
file(REMOVE_RECURSE "${WORK}")
set(deep "${WORK}")
string(LENGTH "${deep}" length)
while(length LESS 300)
  string(APPEND deep "/folder-with-a-long-name")
  string(LENGTH "${deep}" length)
endwhile()
file(MAKE_DIRECTORY "${deep}")
file(COPY "${PROGRAM}" DESTINATION "${deep}")
get_filename_component(name "${PROGRAM}" NAME)
execute_process(COMMAND "${WINE}" "${deep}/${name}" --check-long-module-path
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_QUIET TIMEOUT ${LIMIT})
message("${output}")
file(REMOVE_RECURSE "${WORK}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the module path was not whole (exit ${result})")
endif()
