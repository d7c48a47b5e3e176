# The web build: the game for a browser, with Debian's emscripten, against the
# libraries scripts/web-deps builds for WebAssembly (QUENBY_WEB_DEPS, its
# prefix). Only the game and its page are built here; the tests, tools and
# benchmarks are the desktop build's.
if(NOT QUENBY_WEB_DEPS OR NOT EXISTS "${QUENBY_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "QUENBY_WEB_DEPS must name the prefix scripts/web-deps prints")
endif()

set(web_include "${QUENBY_WEB_DEPS}/include")
set(web_lib "${QUENBY_WEB_DEPS}/lib")
function(web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set(libs "")
  foreach(l ${ARGN})
    list(APPEND libs "${web_lib}/lib${l}.a")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${web_include};${web_include}/SDL2;${web_include}/cairo;${web_include}/freetype2"
                                           INTERFACE_LINK_LIBRARIES "${libs}")
endfunction()
# The same names the desktop's packages give, so src/ links alike; static
# libraries, each after those that use it.
web_library(PkgConfig::SDL2 SDL2_ttf SDL2_mixer SDL2 freetype png16 z)
web_library(PkgConfig::CAIRO cairo pixman-1 freetype png16 z)
web_library(SQLite::SQLite3 sqlite3)
web_library(ZLIB::ZLIB z)
web_library(nlohmann_json::nlohmann_json)
add_library(Threads::Threads INTERFACE IMPORTED)

# Emscripten's C++ library lacks <coroutine>; its compiler has them.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(QUENBY_PLATFORM_EXCLUDE "CurlHttpClient.cpp;desktop/")
set(QUENBY_PLATFORM_DEVICE_LIBS "")
include(cmake/Quenby.cmake)
# Where the page puts the assets in its file system.
set(QUENBY_ASSETS_DIR "/assets")
add_subdirectory(src)

# What the page loads: the assets, with the fonts cut to the letters the game
# writes (the five languages' texts and what the code draws).
set(site "${CMAKE_BINARY_DIR}/site")
set(staged "${CMAKE_BINARY_DIR}/assets")
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/*.cpp" "${CMAKE_SOURCE_DIR}/src/*.h")
add_custom_command(OUTPUT "${staged}/.staged"
  COMMAND "${CMAKE_SOURCE_DIR}/web/stage-assets" "${CMAKE_SOURCE_DIR}" "${staged}"
  DEPENDS ${asset_files} ${text_sources} "${CMAKE_SOURCE_DIR}/web/stage-assets"
  COMMENT "Staging the assets for the page, fonts cut to the letters the game writes" VERBATIM)
add_custom_target(web_assets DEPENDS "${staged}/.staged")

set(page_dir "${CMAKE_SOURCE_DIR}/src/platform/web/page")
file(GLOB page_files CONFIGURE_DEPENDS "${page_dir}/*")
add_executable(quenby src/app/main.cpp)
target_link_libraries(quenby PRIVATE quenby_app)
add_dependencies(quenby web_assets)
set_target_properties(quenby PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${site}" SUFFIX ".js"
                                        LINK_DEPENDS "${staged}/.staged;${CMAKE_SOURCE_DIR}/src/platform/web/library.js")
target_link_options(quenby PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sTOTAL_STACK=5242880
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  --js-library "${CMAKE_SOURCE_DIR}/src/platform/web/library.js"
  "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','UTF8ToString']"
  "-sEXPORTED_FUNCTIONS=['_main','_malloc','_free']"
  --preload-file "${staged}@/assets"
  --use-preload-cache)
set(page_outputs "")
foreach(f ${page_files})
  get_filename_component(n "${f}" NAME)
  add_custom_command(OUTPUT "${site}/${n}" COMMAND ${CMAKE_COMMAND} -E copy "${f}" "${site}/${n}" DEPENDS "${f}" VERBATIM)
  list(APPEND page_outputs "${site}/${n}")
endforeach()
add_custom_target(web_page ALL DEPENDS ${page_outputs})
