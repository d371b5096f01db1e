# Imports loaded when first called rather than at a program's start (what MSVC's /DELAYLOAD
# does): an import library made by dlltool with --output-delaylib for the functions listed, as
# Name@bytes (i686 names carry their stdcall argument bytes; x86_64 names do not), and the
# loader's helper from libdelayimp.
function(saverplan_delay_load_library name dll)
  set(folder "${PROJECT_BINARY_DIR}/delay")
  set(exports "")
  foreach(function IN LISTS ARGN)
    if(NOT CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
      string(REGEX REPLACE "@[0-9]+$" "" function "${function}")
    endif()
    string(APPEND exports "  ${function}\n")
  endforeach()
  file(CONFIGURE OUTPUT "${folder}/${dll}.def" CONTENT "LIBRARY ${dll}\nEXPORTS\n${exports}")
  set(kill_at "")
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(kill_at --kill-at)  # the DLL's own names have no @bytes
  endif()
  add_custom_command(
    OUTPUT "${folder}/lib${name}.a"
    COMMAND ${CMAKE_DLLTOOL} --input-def "${folder}/${dll}.def" --dllname ${dll}
            --output-delaylib "${folder}/lib${name}.a" ${kill_at}
    DEPENDS "${folder}/${dll}.def"
    VERBATIM)
  add_custom_target(${name}_library DEPENDS "${folder}/lib${name}.a")
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_library)
  target_link_libraries(${name} INTERFACE "${folder}/lib${name}.a" delayimp)
endfunction()
