# What `cmake --install` puts where a Linux desktop finds it: the game and its
# notification watcher in bin/, the assets in share/quenby/ (where the game
# looks, next to bin/), the menu entry and the icon in every drawn size.
# The folders are fixed: the game finds its assets as bin/../share/quenby.
install(TARGETS quenby quenby-notifier RUNTIME DESTINATION bin)
install(DIRECTORY "${CMAKE_SOURCE_DIR}/assets/" DESTINATION share/quenby)
install(FILES "${CMAKE_SOURCE_DIR}/data/quenby.desktop" DESTINATION share/applications)
foreach(size ${QUENBY_ICON_SIZES})
  install(FILES "${CMAKE_BINARY_DIR}/icons/${size}x${size}/quenby.png" DESTINATION "share/icons/hicolor/${size}x${size}/apps")
endforeach()

# Installs into a scratch prefix and starts the installed game from elsewhere.
find_program(QUENBY_DESKTOP_FILE_VALIDATE desktop-file-validate)
add_test(NAME install
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} "-DICON_SIZES=${QUENBY_ICON_SIZES}"
                 -DVALIDATE=${QUENBY_DESKTOP_FILE_VALIDATE} -P ${CMAKE_SOURCE_DIR}/cmake/CheckInstall.cmake)
set_tests_properties(install PROPERTIES LABELS unit)
