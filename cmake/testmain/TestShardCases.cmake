# Run by CTest (cmake -P): how the shard runner ends for the ways a test executable can end.
# A failed test or a crash inside one is told by that test's verdict, so the shard passes; an
# executable that crashes or fails after all its tests passed, or hangs after them, fails it.
# Set by the caller: QELVO_TEST_TOOL (qelvo-test-shard) and QELVO_TEST_LOGS (a folder).

# The shell lines are parted by new lines: a semicolon would part CMake's list.
set(passed "echo '[ RUN      ] A.b'\necho '[       OK ] A.b (1 ms)'")
set(cases
  "clean run|${passed}|0"
  "failed test|echo '[ RUN      ] A.b'\necho '[  FAILED  ] A.b (1 ms)'\nexit 1|0"
  "crash inside a test|echo '[ RUN      ] A.b'\nkill -SEGV $$|0"
  "crash after the tests passed|${passed}\nkill -SEGV $$|1"
  "error exit after the tests passed|${passed}\nexit 3|1"
  "hang after the tests passed|${passed}\nsleep 30|1")

file(MAKE_DIRECTORY "${QELVO_TEST_LOGS}")
set(wrong 0)
foreach(entry IN LISTS cases)
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 name)
  list(GET fields 1 script)
  list(GET fields 2 expected)
  execute_process(COMMAND "${QELVO_TEST_TOOL}" run "${QELVO_TEST_LOGS}/shard-cases.log" 2 /bin/sh -c "${script}"
    OUTPUT_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL expected)
    message(SEND_ERROR "${name}: the shard ended ${result}, not ${expected}")
    math(EXPR wrong "${wrong} + 1")
  endif()
endforeach()
if(wrong EQUAL 0)
  message(STATUS "every case of the shard runner ends as it should")
endif()
