# Run by CTest before the tests: registers the shards of one GoogleTest executable and one
# verdict entry per test. The shards run every test once, shuffled (GoogleTest prints the
# seed); a verdict entry reads its test's output from its shard's log and ends as the test
# did, so CTest's summary names each failing test. The list is made again when the
# executable is newer than it.
# Set by the including file: QELVO_TEST_NAME, QELVO_TEST_EXE, QELVO_TEST_DIR (working
# folder), QELVO_TEST_TOOL (qelvo-test-shard), QELVO_TEST_LOGS (folder of the shard logs),
# QELVO_TEST_LABELS, QELVO_TEST_LIST (the generated list).

# A shard runs at most this many tests and each executable at most this many shards.
set(tests_per_shard 40)
set(max_shards 8)

if(NOT EXISTS "${QELVO_TEST_EXE}")
  add_test("${QELVO_TEST_NAME}_NOT_BUILT" "${QELVO_TEST_NAME}_NOT_BUILT")
  return()
endif()

if(NOT EXISTS "${QELVO_TEST_LIST}" OR "${QELVO_TEST_EXE}" IS_NEWER_THAN "${QELVO_TEST_LIST}")
  execute_process(COMMAND "${QELVO_TEST_EXE}" --gtest_list_tests
    WORKING_DIRECTORY "${QELVO_TEST_DIR}"
    OUTPUT_VARIABLE listing ERROR_VARIABLE listing_errors RESULT_VARIABLE listed TIMEOUT 120)
  if(NOT listed EQUAL 0)
    # The entry repeats the listing, so the log shows why it failed.
    file(WRITE "${QELVO_TEST_LIST}"
      "add_test([==[${QELVO_TEST_NAME}.list]==] [==[${QELVO_TEST_EXE}]==] --gtest_list_tests)\n")
  else()
    # Drop the comments on parameters and types ("  # GetParam() = ...") before splitting.
    string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
    string(REPLACE ";" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(names "")
    set(runnable 0)
    foreach(line IN LISTS lines)
      if(line MATCHES "^  ([^ ]+)$")
        set(test "${CMAKE_MATCH_1}")
        list(APPEND names "${suite}.${test}")
        if(NOT suite MATCHES "^DISABLED_" AND NOT test MATCHES "^DISABLED_")
          math(EXPR runnable "${runnable} + 1")
        endif()
      elseif(line MATCHES "^([^ ]+)\\.$")
        set(suite "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    math(EXPR shards "(${runnable} + ${tests_per_shard} - 1) / ${tests_per_shard}")
    if(shards LESS 1)
      set(shards 1)
    elseif(shards GREATER max_shards)
      set(shards ${max_shards})
    endif()

    # Every entry carries the executable's name as a label: `ctest -L kernel_tests`.
    set(labels "${QELVO_TEST_NAME};${QELVO_TEST_LABELS}")
    set(text "")
    math(EXPR last_shard "${shards} - 1")
    foreach(shard RANGE ${last_shard})
      set(entry "${QELVO_TEST_NAME}.shard-${shard}-of-${shards}")
      set(log "${QELVO_TEST_LOGS}/${QELVO_TEST_NAME}.${shard}.log")
      # The tool stops the run a little before CTest would, so the log tells which test hung.
      string(APPEND text
        "add_test([==[${entry}]==] [==[${QELVO_TEST_TOOL}]==] run [==[${log}]==] 1150 [==[${QELVO_TEST_EXE}]==] --gtest_shuffle)\n"
        "set_tests_properties([==[${entry}]==] PROPERTIES WORKING_DIRECTORY [==[${QELVO_TEST_DIR}]==]"
        " ENVIRONMENT \"GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}\" TIMEOUT 1200"
        " FIXTURES_SETUP [==[${QELVO_TEST_NAME}.shard-${shard}]==] LABELS \"shard;${labels}\")\n")
    endforeach()

    # GoogleTest gives the n-th runnable test (in listing order) to shard n modulo the count.
    set(index 0)
    foreach(name IN LISTS names)
      set(disabled FALSE)
      if(name MATCHES "^DISABLED_|\\.DISABLED_")
        set(disabled TRUE)
        set(shard 0)
      else()
        math(EXPR shard "${index} % ${shards}")
        math(EXPR index "${index} + 1")
      endif()
      set(log "${QELVO_TEST_LOGS}/${QELVO_TEST_NAME}.${shard}.log")
      string(APPEND text
        "add_test([==[${name}]==] [==[${QELVO_TEST_TOOL}]==] verdict [==[${log}]==] [==[${name}]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES FIXTURES_REQUIRED [==[${QELVO_TEST_NAME}.shard-${shard}]==]"
        " SKIP_RETURN_CODE 77 TIMEOUT 60 DISABLED ${disabled} LABELS \"${labels}\")\n")
    endforeach()
    file(WRITE "${QELVO_TEST_LIST}" "${text}")
  endif()
endif()

file(MAKE_DIRECTORY "${QELVO_TEST_LOGS}")
include("${QELVO_TEST_LIST}")
