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

set(GAME_TEST_FOLDERS ${GAME_FOLDERS} src/services src/content src/app src/playtest src/support)
list(TRANSFORM GAME_TEST_FOLDERS REPLACE "^src/" tests/)
dunholt_tests(game_tests FOLDERS ${GAME_TEST_FOLDERS} LINK content scripted_player)

file(GLOB_RECURSE play_scripts CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/play/*.play)
foreach(script ${play_scripts})
  add_test(NAME ${script} COMMAND playtest tests/${script} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${script} PROPERTIES ENVIRONMENT TZ=UTC)
endforeach()
