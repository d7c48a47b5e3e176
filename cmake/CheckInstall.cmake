# The install test: cmake --install into a scratch prefix, the files where a
# desktop looks for them, the menu entry valid, and the installed game run
# headless from another folder on the installed assets (a level taken out of
# the installed copy no longer starts, so those are the ones it reads).
set(root "${BUILD_DIR}/install-test")
set(prefix "${root}/prefix")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}/elsewhere")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

set(expected bin/quenby bin/quenby-notifier share/quenby/Maps/1/map1.json share/quenby/Maps/s_1/map1.json
             share/quenby/Fonts/DejaVuSans.ttf share/quenby/Localization/Texts.tsv share/applications/quenby.desktop)
foreach(size ${ICON_SIZES})
  list(APPEND expected "share/icons/hicolor/${size}x${size}/apps/quenby.png")
endforeach()
foreach(f ${expected})
  if(NOT EXISTS "${prefix}/${f}")
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

if(NOT VALIDATE)
  message(FATAL_ERROR "desktop-file-validate is missing (Debian package desktop-file-utils, see scripts/install-deps)")
endif()
execute_process(COMMAND "${VALIDATE}" "${prefix}/share/applications/quenby.desktop" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the menu entry does not validate: ${out}")
endif()

# The installed game, started from elsewhere, with nothing pointing it at the checkout.
set(run env --unset=QUENBY_ASSETS_DIR --unset=QUENBY_MAPS "${prefix}/bin/quenby" --headless --frames 30
        --data-dir "${root}/data" --level 1:1)
execute_process(COMMAND ${run} --screenshot "${root}/first.png" WORKING_DIRECTORY "${root}/elsewhere"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game did not run (${rc}): ${out}")
endif()
if(NOT EXISTS "${root}/first.png")
  message(FATAL_ERROR "the installed game wrote no screenshot: ${out}")
endif()

file(REMOVE "${prefix}/share/quenby/Maps/1/map1.json")
execute_process(COMMAND ${run} WORKING_DIRECTORY "${root}/elsewhere" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "the installed game started a level its installed assets do not hold: it read other assets")
endif()
file(REMOVE_RECURSE "${root}")
