set(TARNWICK_ENGINE_MODULES "")
# The layers bottom-up, for the include-order check: every engine module and
# game library appends its directory as it is declared.
set(TARNWICK_LAYERS "")
set(TARNWICK_GAME_LIBRARY_LAST "")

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
  set(TARNWICK_LAYERS ${TARNWICK_LAYERS} engine/${name} PARENT_SCOPE)
endfunction()

# tarnwick_test_suite(name DIR dir DEPS ... [SOURCES ...]): every .cpp in
# tests/<dir>, and the extra SOURCES, become one test executable tests_<name>;
# each test case is registered with CTest.
function(tarnwick_test_suite name)
  cmake_parse_arguments(T "" "DIR" "DEPS;LABELS;SOURCES" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${T_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(tests_${name} ${srcs} ${T_SOURCES})
  target_link_libraries(tests_${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(tests_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(tests_${name} PRIVATE TARNWICK_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  tarnwick_warnings(tests_${name})
  gtest_discover_tests(tests_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS "${name}" ENVIRONMENT "TARNWICK_QUIET=1")
endfunction()


# tarnwick_game_library(dir): game/<dir>/*.cpp (not its subdirectories, which
# are libraries of their own) becomes game_<dir with _>, or `game` for ".".
# It links the game library declared before it, so it may use every layer
# below; the include-order check keeps it from using any above.
function(tarnwick_game_library dir)
  if(dir STREQUAL ".")
    set(name game)
    set(path game)
  else()
    string(REPLACE "/" "_" flat "${dir}")
    set(name game_${flat})
    set(path game/${dir})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${path}/*.cpp)
  set(below ${TARNWICK_GAME_LIBRARY_LAST})
  if(NOT below)
    set(below engine)
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${below})
    tarnwick_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${below})
  endif()
  set(TARNWICK_GAME_LIBRARY_LAST ${name} PARENT_SCOPE)
  set(TARNWICK_GAME_LIBRARIES ${TARNWICK_GAME_LIBRARIES} ${name} PARENT_SCOPE)
  set(TARNWICK_LAYERS ${TARNWICK_LAYERS} ${path} PARENT_SCOPE)
endfunction()

# A build step that fails when a source includes a header of a higher layer
# (cmake/CheckLayerOrder.cmake); every library waits for it.
function(tarnwick_layer_order_check)
  set(order ${CMAKE_BINARY_DIR}/layer_order.txt)
  string(REPLACE ";" "\n" lines "${TARNWICK_LAYERS}")
  file(WRITE ${order} "${lines}\n")
  file(GLOB_RECURSE watched CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp
       ${PROJECT_SOURCE_DIR}/game/*.h ${PROJECT_SOURCE_DIR}/game/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/layer_order.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DORDER=${order} -DSTAMP=${stamp}
                             -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerOrder.cmake
                     DEPENDS ${watched} ${order} ${PROJECT_SOURCE_DIR}/cmake/CheckLayerOrder.cmake
                     COMMENT "Checking includes against the layer order" VERBATIM)
  add_custom_target(layer_order ALL DEPENDS ${stamp})
  foreach(lib ${TARNWICK_ENGINE_MODULES} ${TARNWICK_GAME_LIBRARIES})
    get_target_property(type ${lib} TYPE)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      add_dependencies(${lib} layer_order)
    endif()
  endforeach()
endfunction()
