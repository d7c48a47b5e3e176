# Checks every include between src/ folders against the layer table the build
# wrote (LAYERS: one "folder=dep,dep" line per library, from its DEPS):
#  - a folder includes only itself and the folders it lists;
#  - it lists no folder it does not include;
#  - whatever the lists say, base/ includes nothing, the engine nothing of the
#    game, the platform layer only the engine, and the puzzle nothing at all
#    (base/ aside: it is under everything).
# Run: cmake -DSOURCE_DIR=<repo> -DLAYERS=<build>/layers.txt -P CheckLayers.cmake

# What a folder may include, whatever its list says (unnamed folders: no limit).
set(only_base "")
set(only_engine "base")
set(only_platform "base;engine")
set(only_puzzle "base")

file(STRINGS "${LAYERS}" table)
set(known "")
foreach(row ${table})
  string(REGEX REPLACE "=.*" "" folder "${row}")
  if(folder MATCHES "^src/(.+)$")
    list(APPEND known "${CMAKE_MATCH_1}")
  endif()
endforeach()

set(faults "")
foreach(row ${table})
  string(REGEX REPLACE "=.*" "" folder "${row}")
  string(REGEX REPLACE "^[^=]*=" "" deps "${row}")
  string(REPLACE "," ";" deps "${deps}")
  set(self "")
  if(folder MATCHES "^src/(.+)$")
    set(self "${CMAKE_MATCH_1}")
  endif()

  if(self AND DEFINED only_${self})
    foreach(dep ${deps})
      list(FIND only_${self} "${dep}" allowed)
      if(allowed EQUAL -1)
        list(APPEND faults "${folder} lists ${dep}, which it may never include")
      endif()
    endforeach()
  endif()

  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  set(used "")
  foreach(source ${sources})
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
      string(REGEX REPLACE "/.*" "" target "${header}")
      if(target STREQUAL self)
        continue()
      endif()
      list(FIND known "${target}" is_folder)
      if(is_folder EQUAL -1)
        continue()
      endif()
      list(APPEND used "${target}")
      # (A listed folder that may never be included is reported above.)
      list(FIND deps "${target}" listed)
      if(listed EQUAL -1)
        list(APPEND faults "${shown} includes ${header}, but ${folder} does not list ${target}")
      endif()
    endforeach()
  endforeach()

  foreach(dep ${deps})
    list(FIND used "${dep}" found)
    if(found EQUAL -1)
      list(APPEND faults "${folder} lists ${dep} but includes nothing of it")
    endif()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults n)
  string(REPLACE ";" "\n  " text "${faults}")
  message(FATAL_ERROR "Layer check: ${n} fault(s):\n  ${text}")
endif()
list(LENGTH table n)
message(STATUS "Layer check: the includes of ${n} folders keep to their layers")
