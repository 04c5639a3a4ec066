# The game for the browser: the same game sources and resources as the desktop, the web back end
# (engine/web), the page's entry (app/web), SQLite compiled from its amalgamation, and the resources
# packed for the page. Configured by tools/web.sh with emcmake; the pictures, tables and sounds come from
# the desktop build, which makes them.
set(ORVANE_WEB_SQLITE "" CACHE PATH "Folder holding SQLite's amalgamation, sqlite3.c and sqlite3.h")
set(ORVANE_WEB_OUT "${CMAKE_SOURCE_DIR}/build-web" CACHE PATH "Where the page is written")
if(NOT EXISTS "${ORVANE_WEB_SQLITE}/sqlite3.c")
  message(FATAL_ERROR "no sqlite3.c in ORVANE_WEB_SQLITE='${ORVANE_WEB_SQLITE}' (tools/web.sh fetches it)")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(ORVANE_PYFTSUBSET pyftsubset REQUIRED)
find_program(ORVANE_OPTIPNG optipng REQUIRED)

set(web_flags -fexceptions -mtail-call)
add_compile_options(${web_flags} -Wall -Wextra -Wno-unused-parameter -Wno-deprecated-experimental-coroutine)
add_link_options(${web_flags})
include_directories(${CMAKE_SOURCE_DIR})
# The header-only libraries of the host (nlohmann-json, stb), without the rest of its headers.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(library nlohmann stb)
  file(CREATE_LINK /usr/include/${library} ${host_headers}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${host_headers} ${ORVANE_WEB_SQLITE})

add_library(orvane_sqlite STATIC ${ORVANE_WEB_SQLITE}/sqlite3.c)
set_target_properties(orvane_sqlite PROPERTIES LINKER_LANGUAGE C)
set_source_files_properties(${ORVANE_WEB_SQLITE}/sqlite3.c PROPERTIES LANGUAGE C COMPILE_OPTIONS
  "-DSQLITE_THREADSAFE=0;-DSQLITE_OMIT_LOAD_EXTENSION;-DSQLITE_OMIT_DEPRECATED;-DSQLITE_DEFAULT_MEMSTATUS=0;-Wno-everything")
enable_language(C)

# Sources that the browser has its own way for: the stack walk, the heap figures, the PNG writer and the share.
set(desktop_only
  ${CMAKE_SOURCE_DIR}/engine/StackTrace.cpp
  ${CMAKE_SOURCE_DIR}/core/ProcessMemory.cpp
  ${CMAKE_SOURCE_DIR}/platform/PngFile.cpp
  ${CMAKE_SOURCE_DIR}/platform/NativeShare.cpp)
set(game_sources)
foreach(dir engine config core game rules board ui platform progression)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(APPEND game_sources ${found})
endforeach()
list(FILTER game_sources EXCLUDE REGEX "/engine/(sdl|web)/")
list(REMOVE_ITEM game_sources ${desktop_only})
file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/web/*.cpp ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
file(GLOB bot_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/AutoPlayer.cpp ${CMAKE_SOURCE_DIR}/app/Bot*.cpp)

# The resources as the page loads them: the CJK font cut down to the characters the game shows, the
# sounds' headers only (their lengths; the page fetches a sound's file when it first plays), and the
# pictures compressed again, their pixels unchanged.
set(staged ${CMAKE_BINARY_DIR}/resources)
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/tables/*.tsv ${CMAKE_SOURCE_DIR}/resources/*.json
  ${CMAKE_SOURCE_DIR}/core/*.cpp ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/rules/*.cpp ${CMAKE_SOURCE_DIR}/board/*.cpp
  ${CMAKE_SOURCE_DIR}/ui/*.cpp ${CMAKE_SOURCE_DIR}/platform/*.cpp ${CMAKE_SOURCE_DIR}/progression/*.cpp
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/web/*.cpp)
set(stage_stamp ${CMAKE_BINARY_DIR}/resources.stamp)
add_custom_command(
  OUTPUT ${stage_stamp}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/stage_resources.py
          --resources ${CMAKE_SOURCE_DIR}/resources --staged ${staged} --out ${ORVANE_WEB_OUT}
          --pyftsubset ${ORVANE_PYFTSUBSET} --texts ${CMAKE_SOURCE_DIR}
          --optipng ${ORVANE_OPTIPNG} --picture-cache ${CMAKE_BINARY_DIR}/picture-cache
  COMMAND ${CMAKE_COMMAND} -E touch ${stage_stamp}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/stage_resources.py ${text_sources}
  COMMENT "Staging the resources for the page")
add_custom_target(orvane_web_resources DEPENDS ${stage_stamp})

add_executable(orvane-match ${game_sources} ${bot_sources} ${web_sources} ${CMAKE_SOURCE_DIR}/app/CommandLine.cpp)
add_dependencies(orvane-match orvane_web_resources)
target_link_libraries(orvane-match PRIVATE orvane_sqlite)
target_compile_definitions(orvane-match PRIVATE ORVANE_VERSION="${PROJECT_VERSION}")
# Compiled sixteen sources to a unit: the headers (the JSON library above all) are read a tenth as often,
# which halves the build on a machine of two cores.
set_target_properties(orvane-match PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ORVANE_WEB_OUT}
  UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
target_link_options(orvane-match PRIVATE
  -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web -sFORCE_FILESYSTEM=1 -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','UTF8ToString']"
  --preload-file ${staged}@/resources)
set_property(TARGET orvane-match APPEND PROPERTY LINK_DEPENDS ${stage_stamp})
configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html ${ORVANE_WEB_OUT}/index.html COPYONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/manifest.webmanifest ${ORVANE_WEB_OUT}/manifest.webmanifest COPYONLY)
foreach(size 256 512)
  configure_file(${CMAKE_SOURCE_DIR}/resources/Image/app_icon_${size}.png ${ORVANE_WEB_OUT}/icon-${size}.png COPYONLY)
endforeach()
# The service worker lists the page's files and is versioned by them, so it is written after the link.
add_custom_command(TARGET orvane-match POST_BUILD
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/write_service_worker.py ${ORVANE_WEB_OUT}
  COMMENT "Writing the page's service worker")

# The floor the page is measured against (bench/web): an empty WebGL canvas on the game's own page, built
# as the game is, into floor/ beside it. The service worker does not keep it.
add_executable(orvane-floor-page ${CMAKE_SOURCE_DIR}/bench/web/floor_page.cpp)
set_target_properties(orvane-floor-page PROPERTIES OUTPUT_NAME floor SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ORVANE_WEB_OUT}/floor)
target_link_options(orvane-floor-page PRIVATE -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1 -sENVIRONMENT=web)
file(READ ${CMAKE_CURRENT_LIST_DIR}/index.html floor_page)
string(REPLACE "orvane-match.js" "floor.js" floor_page "${floor_page}")
file(WRITE ${ORVANE_WEB_OUT}/floor/index.html "${floor_page}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/index.html)
