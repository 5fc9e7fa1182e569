# Shared build helpers of the suite.

# Sanitizer build: everything with AddressSanitizer and UndefinedBehaviorSanitizer (any
# report stops the program). Fuzzer build (clang): coverage for libFuzzer, which then drives
# the fuzz targets.
option(QELVO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QELVO_FUZZER "Fuzz targets run under libFuzzer (clang only)" OFF)
# CI builds with warnings as errors (.ci/run); a local build only shows them.
option(QELVO_WERROR "Warnings of the project's own targets are errors" OFF)
if(QELVO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(QELVO_FUZZER)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QELVO_FUZZER needs clang (libFuzzer)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.fuzzer_no_main-x86_64.a
    OUTPUT_VARIABLE QELVO_LIBFUZZER_LIBRARY OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

# Whether a target links Qt, itself or through the libraries it links.
function(qelvo_links_qt target result)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "Qt6::")
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${current})
      get_target_property(imported ${current} IMPORTED)
      get_target_property(interface_libs ${current} INTERFACE_LINK_LIBRARIES)
      set(libs "")
      if(NOT imported)
        get_target_property(libs ${current} LINK_LIBRARIES)
      endif()
      foreach(lib IN LISTS libs interface_libs)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(lib AND NOT lib MATCHES "-NOTFOUND$")
          list(APPEND pending ${lib})
        endif()
      endforeach()
    endif()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# The precompiled headers: cmake/pch/QelvoPch.h for every target and the same with GoogleTest
# for the test executables, each built once by a small target of its own and reused by the
# others. GCC takes a precompiled header only into a unit with the same code-generation flags
# that defines every macro the header was built with, so the two builders define only what
# every Qt target defines (Qt Core's macros) and read the other Qt modules' headers through
# their include folders. Targets without Qt (the cipher) build their own.
function(qelvo_pch_builder name)
  add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/pch/PchBuilder.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
  target_link_libraries(${name} PRIVATE Qt6::Core ${ARGN})
  foreach(module Gui Widgets Sql)
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/QelvoPch.h)
endfunction()
# The test executables' own sources compile with light optimisation: their units (many tests
# and GoogleTest's macros a unit) took half their compile time in the optimiser, while the
# libraries they test keep the build's optimisation. The test header's builder takes the same
# flag, since a precompiled header serves only units compiled alike.
set(QELVO_TEST_OPTIMIZATION -Og CACHE STRING "Optimisation of the test executables' own sources")
qelvo_pch_builder(qelvo_pch)
qelvo_pch_builder(qelvo_pch_tests GTest::gtest)
target_precompile_headers(qelvo_pch_tests PRIVATE <gtest/gtest.h>)
target_compile_options(qelvo_pch_tests PRIVATE ${QELVO_TEST_OPTIMIZATION})

# Warnings and the precompiled standard and Qt headers for our own targets; TESTS takes the
# test executables' header.
function(qelvo_warnings target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${QELVO_WERROR}>:-Werror>)
  if(ARG_TESTS)
    target_compile_options(${target} PRIVATE ${QELVO_TEST_OPTIMIZATION})
  endif()
  qelvo_links_qt(${target} links_qt)
  if(NOT links_qt)
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/QelvoPch.h)
    if(ARG_TESTS)
      target_precompile_headers(${target} PRIVATE <gtest/gtest.h>)
    endif()
  elseif(ARG_TESTS)
    target_precompile_headers(${target} REUSE_FROM qelvo_pch_tests)
  else()
    target_precompile_headers(${target} REUSE_FROM qelvo_pch)
  endif()
endfunction()

# qelvo_library(NAME [SHARED|STATIC] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# The folder's own directory is the public include root of the module.
function(qelvo_library name)
  cmake_parse_arguments(ARG "SHARED;STATIC" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(ARG_SHARED)
    add_library(${name} SHARED ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  qelvo_warnings(${name})
endfunction()

# qelvo_program(NAME SOURCES ... [LIBS ...])
function(qelvo_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  qelvo_warnings(${name})
endfunction()

# The runner of test shards and verdicts (cmake/testmain/TestShard.cpp), built once.
function(qelvo_test_shard_tool)
  if(NOT TARGET qelvo_test_shard)
    add_executable(qelvo_test_shard ${CMAKE_SOURCE_DIR}/cmake/testmain/TestShard.cpp)
    set_target_properties(qelvo_test_shard PROPERTIES OUTPUT_NAME qelvo-test-shard
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_options(qelvo_test_shard PRIVATE -Wall -Wextra)
    add_test(NAME qelvo_test_shard.cases COMMAND ${CMAKE_COMMAND}
      -DQELVO_TEST_TOOL=${CMAKE_BINARY_DIR}/tests/qelvo-test-shard
      -DQELVO_TEST_LOGS=${CMAKE_BINARY_DIR}/Testing/shard-cases
      -P ${CMAKE_SOURCE_DIR}/cmake/testmain/TestShardCases.cmake)
    set_tests_properties(qelvo_test_shard.cases PROPERTIES TIMEOUT 60)
  endif()
endfunction()

# qelvo_tests(NAME [QT_APP] SOURCES ... [LIBS ...] [LABELS ...])
# One GoogleTest executable per module. CTest runs it whole, in shards with a shuffled order
# (so no test may depend on the state another leaves), and reports each test as an entry of
# its own (cmake/testmain/ShardTests.cmake). QT_APP gives the tests a QApplication
# (offscreen). Tests find their data folder through QELVO_TEST_DATA.
function(qelvo_tests name)
  cmake_parse_arguments(ARG "QT_APP" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(ARG_QT_APP)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/testmain/QtTestMain.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Widgets Qt6::Test GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE QELVO_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
  qelvo_warnings(${name} TESTS)
  qelvo_test_shard_tool()
  add_dependencies(${name} qelvo_test_shard)
  # The test environment (offscreen windows, system tools first) is set by `make test`.
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_shards_include.cmake)
  file(WRITE ${include_file}
    "set(QELVO_TEST_NAME [==[${name}]==])\n"
    "set(QELVO_TEST_EXE [==[${CMAKE_BINARY_DIR}/tests/${name}]==])\n"
    "set(QELVO_TEST_DIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
    "set(QELVO_TEST_TOOL [==[${CMAKE_BINARY_DIR}/tests/qelvo-test-shard]==])\n"
    "set(QELVO_TEST_LOGS [==[${CMAKE_BINARY_DIR}/Testing/shards]==])\n"
    "set(QELVO_TEST_LABELS [==[${ARG_LABELS}]==])\n"
    "set(QELVO_TEST_LIST [==[${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake]==])\n"
    "include([==[${CMAKE_SOURCE_DIR}/cmake/testmain/ShardTests.cmake]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()

# qelvo_resources(FOLDER): copies a resource folder of the module into the program folder.
function(qelvo_resources folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*)
  foreach(f IN LISTS files)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
    configure_file(${f} ${QELVO_BIN_DIR}/${rel} COPYONLY)
  endforeach()
endfunction()

# qelvo_benchmark(NAME SOURCES ... [LIBS ...])
function(qelvo_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
  qelvo_warnings(${name})
  add_dependencies(benchmarks ${name})
endfunction()

# qelvo_fuzz(NAME SOURCES ... [LIBS ...]): a fuzz target (FuzzTarget.h) with the shared
# driver, registered with CTest for 3 seconds.
function(qelvo_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/fuzzmain/FuzzMain.cpp)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/fuzzmain)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Gui)
  if(QELVO_FUZZER)
    target_compile_definitions(${name} PRIVATE QELVO_LIBFUZZER)
    target_link_libraries(${name} PRIVATE ${QELVO_LIBFUZZER_LIBRARY})
  endif()
  qelvo_warnings(${name})
  add_test(NAME ${name} COMMAND ${name} 3)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 120)
endfunction()
