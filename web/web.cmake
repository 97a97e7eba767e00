# The browser build's page (included by the top CMakeLists.txt when building with emscripten):
# marchlands.js, .wasm and .data beside index.html, the web app manifest, the service worker and
# the icons, all in the build folder, which is the whole site.
set(web_src "${CMAKE_SOURCE_DIR}/web")
set(web_data "${CMAKE_BINARY_DIR}/web-data")

# The scenario loader reports a damaged file through exceptions; nothing else in the game throws,
# and the rest is compiled without their cost.
set_source_files_properties("${CMAKE_SOURCE_DIR}/src/core/scenario_loader.cpp"
  PROPERTIES COMPILE_OPTIONS "-fexceptions")

# The data package holds what the game reads (not the pictures' sources).
file(GLOB_RECURSE web_data_inputs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*")
add_custom_command(OUTPUT "${web_data}.stamp"
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/data -DDEST=${web_data}
    -P "${web_src}/stage_data.cmake"
  COMMAND ${CMAKE_COMMAND} -E touch "${web_data}.stamp"
  DEPENDS ${web_data_inputs} "${web_src}/stage_data.cmake"
  COMMENT "Choosing the data for the browser")
add_custom_target(marchlands_web_data DEPENDS "${web_data}.stamp")
add_dependencies(marchlands marchlands_web_data)

set_target_properties(marchlands PROPERTIES SUFFIX ".js"
  LINK_DEPENDS "${web_src}/pre.js;${web_src}/library.js;${web_data}.stamp")
target_link_options(marchlands PRIVATE
  -fexceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_marchlands_state
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  -lidbfs.js
  "SHELL:--pre-js ${web_src}/pre.js"
  "SHELL:--js-library ${web_src}/library.js"
  "SHELL:--preload-file ${web_data}@/data")

# The page, the manifest and the icons; the service worker names its cache after the build's own
# files, so that a new build replaces the old one in every browser that kept it.
add_custom_command(TARGET marchlands POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${web_src} -DDIST=${CMAKE_SOURCE_DIR}/dist
    -DDEST=${CMAKE_BINARY_DIR} -P "${web_src}/stage_page.cmake"
  COMMENT "Writing the page")
