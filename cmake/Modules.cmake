set(TARNWICK_ENGINE_MODULES "")

function(tarnwick_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  # GCC 12 reports string concatenation and byte-vector comparison in its own
  # headers as overlapping/over-long copies at -O2 (false positives).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overread)
  endif()
endfunction()

# tarnwick_engine_module(name DEPS ...): engine/<name>/*.cpp becomes engine_<name>.
# A module without sources yet is an interface library, so later modules can
# already list it.
function(tarnwick_engine_module name)
  cmake_parse_arguments(M "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/${name}/*.cpp)
  if(srcs)
    add_library(engine_${name} STATIC ${srcs})
    target_include_directories(engine_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(engine_${name} PUBLIC ${M_DEPS})
    tarnwick_warnings(engine_${name})
  else()
    add_library(engine_${name} INTERFACE)
    target_include_directories(engine_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(engine_${name} INTERFACE ${M_DEPS})
  endif()
  set(TARNWICK_ENGINE_MODULES ${TARNWICK_ENGINE_MODULES} engine_${name} PARENT_SCOPE)
endfunction()

# tarnwick_test_suite(name DIR dir DEPS ...): every .cpp in tests/<dir> becomes
# one test executable tests_<name>; each test case is registered with CTest.
function(tarnwick_test_suite name)
  cmake_parse_arguments(T "" "DIR" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(tests_${name} ${srcs})
  target_link_libraries(tests_${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(tests_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(tests_${name} PRIVATE TARNWICK_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  tarnwick_warnings(tests_${name})
  gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${name}" ENVIRONMENT "TARNWICK_QUIET=1")
endfunction()
