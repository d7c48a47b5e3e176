# The layers: which folder may include which. Each library's DEPS name the
# folders it includes, no more and no fewer; the "layers" test holds the
# sources to that (cmake/CheckLayers.cmake).
function(quenby_layer folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set(dep_folders "")
  foreach(dep ${ARG_DEPS})
    if(dep MATCHES "^quenby_(.+)$")
      list(APPEND dep_folders "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  string(REPLACE ";" "," dep_folders "${dep_folders}")
  set_property(GLOBAL APPEND PROPERTY QUENBY_LAYERS "${folder}=${dep_folders}")
endfunction()

# Writes the layer table and adds the test that checks the includes against it.
function(quenby_layer_check)
  get_property(layers GLOBAL PROPERTY QUENBY_LAYERS)
  string(REPLACE ";" "\n" text "${layers}")
  file(WRITE "${CMAKE_BINARY_DIR}/layers.txt" "${text}\n")
  add_test(NAME layers
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DLAYERS=${CMAKE_BINARY_DIR}/layers.txt
                   -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake)
  set_tests_properties(layers PROPERTIES LABELS unit)
endfunction()

# One static library per src/ folder, built from every .cpp below it (but EXCLUDE:
# file names, and folders below it written with a trailing "/").
function(quenby_library name dir)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(ex ${ARG_EXCLUDE})
    string(REPLACE "." "\\." exclude "${ex}")
    if(ex MATCHES "/$")
      list(FILTER srcs EXCLUDE REGEX "/${dir}/${exclude}")
    else()
      list(FILTER srcs EXCLUDE REGEX "/${exclude}$")
    endif()
  endforeach()
  quenby_layer("src/${dir}" DEPS ${ARG_DEPS})
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# One GoogleTest program per tests/ folder; every test in it carries the label.
# EXCLUDE: folders below it (written "name/") that are programs of their own.
function(quenby_tests name dir)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "/${dir}/${ex}")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main quenby_testsupport)
  target_compile_definitions(${name} PRIVATE
    QUENBY_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    QUENBY_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    QUENBY_BUILD_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} PROPERTIES LABELS ${ARG_LABEL} DISCOVERY_TIMEOUT 60)
endfunction()
