# Plays one recorded setting and compares the simulator's log with the hash
# recorded for it. Usage:
#   cmake -DSIM=<zelvine-sim> -DEXPECTED=<sha256> -DARGS=<a;b;...> -P CheckLog.cmake
list(JOIN ARGS " " shown)
execute_process(COMMAND ${SIM} --log ${ARGS}
                OUTPUT_VARIABLE log ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "zelvine-sim ${shown} failed (${rc}): ${err}")
endif()
string(SHA256 actual "${log}")
if(NOT actual STREQUAL EXPECTED)
  string(LENGTH "${log}" size)
  message(FATAL_ERROR "zelvine-sim --log ${shown}: the log changed (${size} bytes, sha256 ${actual}, "
                      "recorded ${EXPECTED}). Rerun tests/sim/record_logs.sh only if the change is meant.")
endif()
