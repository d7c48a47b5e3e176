# Builds the puzzle library and tests/samelevels/PrintLevels.cpp for the web
# (emscripten's em++, run under node) and checks that it prints what the
# desktop build (NATIVE) prints: every device must make the same daily puzzle
# and endless levels, and read codes alike.
# Run: cmake -DEMXX=<em++> -DNODE=<node> -DNATIVE=<exe> -DSOURCE_DIR=<repo> -DGENERATED=<dir>
#            -DJSON_INCLUDE=<dirs, one holding nlohmann/> -DWORK=<dir> -P CheckWebLevels.cmake
if(NOT EMXX OR NOT NODE)
  message("skipped: no em++ or node on this machine")
  return()
endif()
# The JSON library's headers alone, not the rest of the desktop's include folder.
file(MAKE_DIRECTORY "${WORK}/include")
foreach(dir ${JSON_INCLUDE})
  if(EXISTS "${dir}/nlohmann/json.hpp" AND NOT EXISTS "${WORK}/include/nlohmann")
    file(CREATE_LINK "${dir}/nlohmann" "${WORK}/include/nlohmann" SYMBOLIC)
  endif()
endforeach()
# Debian's emscripten finds its JavaScript tools' modules there.
if(NOT DEFINED ENV{NODE_PATH} AND EXISTS /usr/share/nodejs)
  set(ENV{NODE_PATH} /usr/share/nodejs)
endif()
file(GLOB sources "${SOURCE_DIR}/src/puzzle/*.cpp")
execute_process(
  COMMAND "${EMXX}" -std=c++20 -O2 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1
          "-I${SOURCE_DIR}/src" "-I${GENERATED}" -isystem "${WORK}/include"
          "${SOURCE_DIR}/tests/samelevels/PrintLevels.cpp" ${sources} -o "${WORK}/PrintLevels.js"
  RESULT_VARIABLE built ERROR_VARIABLE errors)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "em++ failed:\n${errors}")
endif()
execute_process(COMMAND "${NODE}" "${WORK}/PrintLevels.js" OUTPUT_VARIABLE web RESULT_VARIABLE ran)
execute_process(COMMAND "${NATIVE}" OUTPUT_VARIABLE desktop)
if(NOT ran EQUAL 0 OR NOT web STREQUAL desktop)
  file(WRITE "${WORK}/web.txt" "${web}")
  file(WRITE "${WORK}/desktop.txt" "${desktop}")
  message(FATAL_ERROR "the web build makes other levels: compare ${WORK}/web.txt and ${WORK}/desktop.txt")
endif()
string(REGEX MATCHALL "\n" lines "${web}")
list(LENGTH lines count)
message("the web build prints the same ${count} lines")
