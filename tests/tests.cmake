# Every test is a CTest test: the GoogleTest cases one by one, and each play script.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# A test program made of the sources below FOLDERS and linked with the layers in LINK.
function(dunholt_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;LINK")
  add_executable(${target})
  dunholt_sources(${target} OPTIMISE -O0 FOLDERS ${arg_FOLDERS} PRECOMPILE <gtest/gtest.h>)
  target_include_directories(${target} PRIVATE tests)
  target_link_libraries(${target} PRIVATE ${arg_LINK} GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endfunction()

dunholt_tests(engine_tests FOLDERS tests/engine LINK engine)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_SOURCE_DIR}/tests/window_tests.cmake)

# A scene for trying the engine, and the two programs with that scene added.
add_library(sandbox OBJECT)
dunholt_sources(sandbox OPTIMISE -Og FOLDERS tests/sandbox)
target_include_directories(sandbox PUBLIC tests)
target_link_libraries(sandbox PUBLIC game)

add_executable(dunholt_sandbox EXCLUDE_FROM_ALL src/app/main.cpp)
target_link_libraries(dunholt_sandbox PRIVATE sandbox content app)

add_executable(playtest_sandbox EXCLUDE_FROM_ALL tools/playtest/main.cpp)
target_link_libraries(playtest_sandbox PRIVATE sandbox content scripted_player)

find_package(benchmark REQUIRED)
add_executable(bench tests/bench/main.cpp)
target_link_libraries(bench PRIVATE sandbox content scripted_player benchmark::benchmark)

set(GAME_TEST_FOLDERS ${GAME_FOLDERS} src/services src/content src/app src/playtest src/support)
list(TRANSFORM GAME_TEST_FOLDERS REPLACE "^src/" tests/)
dunholt_tests(game_tests FOLDERS ${GAME_TEST_FOLDERS} LINK sandbox content scripted_player)

# The program itself, twice on one profile.
add_test(NAME app/one_copy_per_profile COMMAND tests/app/one_copy_per_profile.sh $<TARGET_FILE:dunholt>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# The program, ended by the system's signals, and under a limit on the size of its files.
add_test(NAME app/save_on_every_ending
         COMMAND tests/app/save_on_every_ending.sh $<TARGET_FILE:dunholt> $<TARGET_FILE:playtest>
         WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})

file(GLOB_RECURSE play_scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/play/*.play)
foreach(script ${play_scripts})
  add_test(NAME ${script} COMMAND playtest tests/${script} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${script} PROPERTIES ENVIRONMENT TZ=UTC)
endforeach()
