# Fails when the code has a tr() text that a translation lacks: lupdate
# reads the sources into a copy of the .ts file and must find nothing new.
# Usage: cmake -DLUPDATE=<lupdate> -DTS=<file.ts> -DWORK=<dir> -DROOT=<project> -P CheckCodeTexts.cmake
get_filename_component(name ${TS} NAME)
file(COPY_FILE ${TS} ${WORK}/${name})
# The folders with windows and dialogs; the plain C++ ones have no tr().
execute_process(COMMAND ${LUPDATE} ${ROOT}/app ${ROOT}/dialogs ${ROOT}/table -ts ${WORK}/${name}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${err}")
endif()
if(NOT out MATCHES "Found [0-9]+ source text\\(s\\) \\(0 new")
  message(FATAL_ERROR "${name} lacks texts of the code:\n${out}")
endif()
