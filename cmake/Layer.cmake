# One static library per top folder. Sources are found by globbing; files ending in _test.cpp form the
# layer's test executable, and files under a "testing/" folder form a support library that the tests of
# this layer and of the layers above may link.

# Precompiled headers (MORDANE_PCH): the standard library and JSON headers for every library and test program,
# the engine's objects, injection and signals for those that build on the framework, GoogleTest for the test
# programs. A fresh machine parses them once per target instead of once per file; where ccache serves, it stays
# off (a precompiled header names its build folder, so no other checkout could reuse the objects). The sources
# keep their own includes: a build without it compiles every file as before. Clang only: GCC 12 reports the
# standard library's own false -O3 warnings (stringop-overflow in std::string) once they come through a
# precompiled header, which would fail the warnings-as-errors build.
set(MORDANE_PCH_STANDARD <algorithm> <any> <array> <atomic> <chrono> <cmath> <coroutine> <cstddef> <cstdint>
    <cstring> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional> <set> <span> <sstream>
    <string> <string_view> <tuple> <type_traits> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <nlohmann/json.hpp>)
set(MORDANE_PCH_ENGINE [["engine/core/EnumNames.h"]] [["engine/core/JsonNumber.h"]] [["engine/core/Log.h"]]
    [["engine/async/TaskState.h"]] [["engine/di/DiContainer.h"]] [["engine/io/Files.h"]]
    [["engine/objects/GameObject.h"]] [["engine/signals/SignalBus.h"]])
set(MORDANE_PCH_TESTS <gmock/gmock.h> <gtest/gtest.h>)

# Sets `out` to TRUE when `target` links `library`, directly or through the targets it links.
function(_mordane_links target library out)
  set(${out} FALSE PARENT_SCOPE)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(type ${target} TYPE)
  set(links)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links interface_links)
    if(link STREQUAL library)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${link} AND NOT link MATCHES "::")
      _mordane_links(${link} ${library} found)
      if(found)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# The precompiled headers of a library or test program (call it once its links are set); TESTS adds GoogleTest.
function(mordane_precompile_headers target)
  cmake_parse_arguments(ARG "TESTS" "" "" ${ARGN})
  if(NOT MORDANE_PCH OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    return()
  endif()
  set(headers ${MORDANE_PCH_STANDARD})
  _mordane_links(${target} framework on_framework)
  if(on_framework OR target STREQUAL "framework")
    list(APPEND headers ${MORDANE_PCH_ENGINE})
  endif()
  if(ARG_TESTS)
    list(APPEND headers ${MORDANE_PCH_TESTS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Unity builds (MORDANE_UNITY): a target compiles the files of each folder together, up to
# MORDANE_UNITY_BATCH_SIZE in one batch, so the headers they share are parsed and their inline code is
# generated once per batch instead of once per file. Batches follow folders so that a new file changes only the
# batches of its own folder (the object cache keeps serving the others). Files with options of their own (a
# definition, an optimisation level) compile alone, and so does every file whose folder's CMakeLists.txt marks it
# SKIP_UNITY_BUILD_INCLUSION: those slow enough to be better spread over the processors, and those that define a
# name a neighbour defines too. Such a clash (the same name in two files' anonymous namespaces, say) shows as a
# redefinition in a build/*/Unity/unity_*.cxx that includes both files: rename one of the two, or mark one so;
# MORDANE_UNITY=OFF builds every file alone.
function(mordane_unity target)
  if(NOT MORDANE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" OUTPUT_VARIABLE absolute)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${absolute}")
    cmake_path(GET relative PARENT_PATH folder)
    string(MAKE_C_IDENTIFIER "${folder}" folder)
    if(NOT DEFINED files_in_${folder})
      set(files_in_${folder} 0)
    endif()
    math(EXPR batch "${files_in_${folder}} / ${MORDANE_UNITY_BATCH_SIZE}")
    math(EXPR files_in_${folder} "${files_in_${folder}} + 1")
    set_property(SOURCE "${absolute}" TARGET_DIRECTORY ${target} PROPERTY UNITY_GROUP "${folder}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

function(mordane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 reports false overlaps inside std::string's own code at -O3.
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(MORDANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A test program's own code compiles in half the time unoptimised and without the fuzzing coverage, which only
# the code under test needs; the layers it links keep the build's optimisation, and so do the testing support
# libraries. The sources named after OPTIMISED keep it too: the whole-game runs whose own conditions read the UI
# dump every frame run several times slower unoptimised.
function(mordane_test_program target)
  cmake_parse_arguments(ARG "" "" "OPTIMISED" ${ARGN})
  mordane_warnings(${target})
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O0>)
  if(ARG_OPTIMISED)
    # A source's own options come after the target's, so the build's level wins again there. A precompiled
    # header serves only files compiled at its own level, so these files parse their headers themselves.
    string(REGEX MATCH "-O[0-3gsz]?" level "${CMAKE_CXX_FLAGS_DEBUG}")
    set_property(SOURCE ${ARG_OPTIMISED} TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_OPTIONS
                 $<$<CONFIG:Debug>:${level}>)
    set_property(SOURCE ${ARG_OPTIMISED} TARGET_DIRECTORY ${target} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
  endif()
  if(MORDANE_BUILD_FUZZERS)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
  mordane_precompile_headers(${target} TESTS)
  mordane_unity(${target})
endfunction()

# Each test case runs in its own process under CTest, so one crash names its test; the label names the layer,
# so `ctest -L game` runs one layer.
function(mordane_register_tests target label)
  # Parameterised cases are named by their generators (or their index), never by the bytes of their values.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES PROPERTIES TIMEOUT 300 LABELS ${label})
endfunction()

# Labels the tests this folder adds with add_test (the discovered ones are labelled when registered).
function(mordane_label_directory_tests label)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES LABELS ${label})
  endif()
endfunction()

# FOLDER makes a library of one sub-folder of the current folder (a mode's rule book, say); the layer of the
# folder itself leaves out every folder named in EXCLUDE_FOLDERS, which have libraries of their own. LABEL names
# the tests' layer (the library's name by default).
function(mordane_add_layer name)
  cmake_parse_arguments(ARG "" "FOLDER;LABEL" "DEPS;TEST_DEPS;EXCLUDE_FOLDERS" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL ${name})
  endif()
  set(root "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_FOLDER)
    set(root "${root}/${ARG_FOLDER}")
  endif()
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${root}/*.cpp")
  foreach(folder IN LISTS ARG_EXCLUDE_FOLDERS)
    list(FILTER all_sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()

  set(sources ${all_sources})
  list(FILTER sources EXCLUDE REGEX "(_test\\.cpp$)|(/testing/)")
  set(tests ${all_sources})
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
  set(support ${all_sources})
  list(FILTER support INCLUDE REGEX "/testing/")
  list(FILTER support EXCLUDE REGEX "_test\\.cpp$")

  if(NOT sources)
    # A layer that holds no code yet still takes part in the link.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${name} PUBLIC MORDANE_APP_VERSION="${PROJECT_VERSION}")
  mordane_warnings(${name})
  mordane_precompile_headers(${name})
  mordane_unity(${name})

  if(NOT MORDANE_BUILD_TESTS)
    return()
  endif()
  if(support)
    add_library(${name}_testing STATIC ${support})
    target_link_libraries(${name}_testing PUBLIC ${name} GTest::gmock ${ARG_TEST_DEPS})
    mordane_warnings(${name}_testing)
    mordane_precompile_headers(${name}_testing TESTS)
    mordane_unity(${name}_testing)
  endif()
  if(tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} GTest::gmock GTest::gtest_main ${ARG_TEST_DEPS})
    if(support)
      target_link_libraries(${name}_tests PRIVATE ${name}_testing)
    endif()
    mordane_test_program(${name}_tests)
    mordane_register_tests(${name}_tests ${ARG_LABEL})
  endif()
endfunction()
