# The layers, checked on the sources' includes: each folder may include only from its own layer or
# the layers below it, and the libraries that are slow to compile or tie the game to one backend
# stay where they belong.
#
#   platform  <-  rules (core, map, diplomacy, events, frontend)  <-  layout  <-  app
#
# - platform includes only platform;
# - the rules include nothing from layout/ or app/;
# - layout includes nothing from app/;
# - nothing outside platform/sdl includes SDL (but main.cpp's SDL_main.h: SDL renames the
#   program's entry on phones, so it must be seen where main() is defined);
# - sqlite3.h only in the SQLite store; nlohmann json only in the scenario loader and the dump.
#
# Run as: cmake -DSOURCE=<the src folder> -P layers.cmake   (fails listing every stray include)
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE OR NOT IS_DIRECTORY "${SOURCE}")
  message(FATAL_ERROR "layers.cmake: SOURCE must name the src folder (got '${SOURCE}')")
endif()

get_filename_component(SOURCE "${SOURCE}" ABSOLUTE)
set(rules core map diplomacy events frontend)
file(GLOB_RECURSE files RELATIVE "${SOURCE}" "${SOURCE}/*.h" "${SOURCE}/*.cpp" "${SOURCE}/*.def")
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "layers.cmake: no sources under ${SOURCE}")
endif()

set(faults)
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" top "${file}")
  file(STRINGS "${SOURCE}/${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" included "${line}")
    # A project header is included in quotes, by its folder under src; a system one in brackets.
    set(folder)
    if(line MATCHES "include[ \t]*\"")
      string(REGEX MATCH "^[^/]+" folder "${included}")
    endif()
    set(why)
    if(top STREQUAL "platform" AND folder MATCHES "^(core|map|diplomacy|events|frontend|layout|app)$")
      set(why "platform includes only platform")
    elseif(top IN_LIST rules AND folder MATCHES "^(layout|app)$")
      set(why "the rules include nothing from ${folder}/")
    elseif(top STREQUAL "layout" AND folder STREQUAL "app")
      set(why "layout includes nothing from app/")
    elseif(included MATCHES "^SDL" AND NOT file MATCHES "^platform/sdl/"
           AND NOT (file STREQUAL "app/main.cpp" AND included STREQUAL "SDL_main.h"))
      set(why "only platform/sdl includes SDL")
    elseif(included MATCHES "^sqlite3" AND NOT file STREQUAL "platform/settings_store_sqlite.cpp")
      set(why "only the SQLite store includes SQLite")
    elseif(included MATCHES "^nlohmann/" AND NOT file MATCHES "^(core/scenario_loader.cpp|app/dump.cpp)$")
      set(why "only the scenario loader and the dump include JSON")
    endif()
    if(why)
      list(APPEND faults "  src/${file}: #include ${included} (${why})")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes that cross the layers:\n${text}")
endif()
message(STATUS "layers: ${count} files, every include runs one way")
