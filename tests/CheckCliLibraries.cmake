# Fails when PROGRAM needs a graphics or network library. Run as
#   cmake -DPROGRAM=<path of quorra-cli> -P CheckCliLibraries.cmake

cmake_minimum_required(VERSION 3.25)

file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${PROGRAM} RESOLVED_DEPENDENCIES_VAR resolved
     UNRESOLVED_DEPENDENCIES_VAR unresolved)
set(forbidden "")
foreach(library IN LISTS resolved unresolved)
    if(library MATCHES "libQt6(Gui|Network|Widgets|PrintSupport)")
        list(APPEND forbidden ${library})
    endif()
endforeach()
if(forbidden)
    message(FATAL_ERROR "${PROGRAM} loads ${forbidden}: a command of quorra-cli reaches the "
                        "report drawing or the transfers, which belong in quorra-cli-full.")
endif()
