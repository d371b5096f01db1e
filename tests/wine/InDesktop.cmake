# Runs some of a Windows test program's tests inside a Wine virtual desktop of a given size (a
# small screen, say), where Wine draws frames as Windows does and the work area is the desktop's.
# The desktop's program gives no exit code back, so the tests' result is read from their XML.
# Arguments: -DWINE=<the loader> -DDESKTOP=<WxH> -DPROGRAM=<the .exe> -DFILTER=<gtest filter>
#            -DWORK=<a scratch folder> -DARGS=<the program's own arguments, |-separated>
#            -DLIMIT=<seconds it may take>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(xml "${WORK}/result.xml")
string(REPLACE "/" "\\" windows_xml "Z:${xml}")
string(REPLACE "/" "\\" windows_program "Z:${PROGRAM}")
string(REPLACE "|" ";" arguments "${ARGS}")
string(MAKE_C_IDENTIFIER "${DESKTOP}" name)
execute_process(COMMAND "${WINE}" explorer "/desktop=Test${name},${DESKTOP}" "${windows_program}"
                        "--gtest_filter=${FILTER}" "--gtest_output=xml:${windows_xml}" ${arguments}
                WORKING_DIRECTORY "${WORK}" TIMEOUT ${LIMIT} RESULT_VARIABLE result)
if(NOT EXISTS "${xml}")
  message(FATAL_ERROR "no result from ${PROGRAM} in a ${DESKTOP} desktop (${result})")
endif()
file(READ "${xml}" report)
message("${report}")
# The counts of the whole run, on the <testsuites> element: each <testsuite> has its own, and one
# suite that passed must not hide another that failed.
string(REGEX MATCH "<testsuites [^>]*>" whole "${report}")
if(NOT whole MATCHES " failures=\"0\"" OR NOT whole MATCHES " errors=\"0\"" OR
   whole MATCHES " tests=\"0\"")
  message(FATAL_ERROR "failed in a ${DESKTOP} desktop")
endif()
