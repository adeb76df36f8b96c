# Compiler, linker and cache settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

# Fused multiply-add would make the same seed give different saves on different processors.
add_compile_options(-Wall -Wextra -Werror -g1 -ffp-contract=off)
# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
# An index out of range stops the program at the fault instead of corrupting a save.
add_compile_definitions(_GLIBCXX_ASSERTIONS)

if(DUNHOLT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Thin archives only list their objects, so one edit does not copy a whole layer.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share results, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

# Every source pays again for the templates that these instantiate: <fmt/format.h> and <filesystem>
# would add a second to each.
set(DUNHOLT_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` every source but main.cpp below the listed folders, an optimisation level and the
# common precompiled headers.
function(dunholt_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OPTIMISE" "FOLDERS;PRECOMPILE")
  list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  target_sources(${target} PRIVATE ${sources})
  if(DUNHOLT_SANITIZE)
    set(arg_OPTIMISE -Og)
  endif()
  target_compile_options(${target} PRIVATE ${arg_OPTIMISE})
  target_precompile_headers(${target} PRIVATE ${DUNHOLT_COMMON_HEADERS} ${arg_PRECOMPILE})
endfunction()
