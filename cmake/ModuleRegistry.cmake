# The program's module registry, generated from the sources instead of a list kept by hand.
#
# mordane_module_registry(<target>) scans the sources of <target> and of every library target it links
# (directly or through other targets) for MORDANE_AUTO_INSTALLED_MODULE(<Class>, <order>) declarations and
# adds to <target> a generated .cpp that defines Corvath::Core::Modules::ProgramModules() with one entry per
# declaration. Because that file names each declaration's function, the linker keeps every module's object
# file, even from a static library that nothing else refers to. The scan runs at build time whenever a
# scanned source changes; the file is rewritten only when the registry changes.

set(MORDANE_MODULE_REGISTRY_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/GenerateModuleRegistry.cmake")

# Appends to the global property MORDANE_REGISTRY_SOURCES the .cpp sources of `target` and of every
# non-imported target it links; MORDANE_REGISTRY_VISITED keeps each target to one visit.
function(_mordane_collect_sources target)
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  get_property(visited GLOBAL PROPERTY MORDANE_REGISTRY_VISITED)
  if(imported OR ${target} IN_LIST visited)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY MORDANE_REGISTRY_VISITED ${target})

  get_target_property(type ${target} TYPE)
  set(links)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(own ${target} SOURCES)
    foreach(source IN LISTS own)
      if(source MATCHES "\\.cpp$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" OUTPUT_VARIABLE absolute)
        set_property(GLOBAL APPEND PROPERTY MORDANE_REGISTRY_SOURCES "${absolute}")
      endif()
    endforeach()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links interface_links)
    if(link AND NOT link MATCHES "-NOTFOUND$")
      _mordane_collect_sources(${link})
    endif()
  endforeach()
endfunction()

function(mordane_module_registry target)
  set_property(GLOBAL PROPERTY MORDANE_REGISTRY_SOURCES)
  set_property(GLOBAL PROPERTY MORDANE_REGISTRY_VISITED)
  _mordane_collect_sources(${target})
  get_property(sources GLOBAL PROPERTY MORDANE_REGISTRY_SOURCES)
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)

  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_module_sources.txt")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_module_registry.cpp")
  string(REPLACE ";" "\n" lines "${sources}")
  file(WRITE "${list_file}.new" "${lines}\n")
  file(COPY_FILE "${list_file}.new" "${list_file}" ONLY_IF_DIFFERENT)
  file(REMOVE "${list_file}.new")

  add_custom_command(
    OUTPUT "${output}"
    COMMAND ${CMAKE_COMMAND} -DSOURCES_FILE=${list_file} -DOUTPUT=${output} -P "${MORDANE_MODULE_REGISTRY_SCRIPT}"
    DEPENDS ${sources} "${list_file}" "${MORDANE_MODULE_REGISTRY_SCRIPT}"
    COMMENT "Module registry of ${target}"
    VERBATIM)
  # The registry compiles as a library of its own that links nothing (it takes the framework's include folders
  # and definitions without depending on it): a generated source of `target` itself would hold every file of
  # `target` back until every library it links was built, and the scan back until then too.
  add_library(${target}_module_registry OBJECT "${output}")
  target_include_directories(${target}_module_registry PRIVATE
                             $<TARGET_PROPERTY:framework,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target}_module_registry PRIVATE
                             $<TARGET_PROPERTY:framework,INTERFACE_COMPILE_DEFINITIONS>)
  mordane_warnings(${target}_module_registry)
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:${target}_module_registry>)
endfunction()
