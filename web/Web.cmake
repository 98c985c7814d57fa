# The browser build (configured with emcmake; see scripts/web.sh): the
# same game libraries, the web device, and a page of our own. Emscripten
# writes zomperix.js and zomperix.wasm; the shipped level block is
# packaged inside them, read-only.
add_library(zx_web STATIC src/platform/WebDevice.cpp src/platform/WebStorage.cpp)
target_link_libraries(zx_web PUBLIC zx_platform)

# The game's stops are exceptions, also across a wait that gives the
# browser its turn.
target_compile_options(zx_platform PRIVATE -fexceptions)
target_compile_options(zx_game PRIVATE -fexceptions)
target_compile_options(zx_web PRIVATE -fexceptions)

add_executable(zomperix src/web_main.cpp)
target_compile_options(zomperix PRIVATE -fexceptions)
target_link_libraries(zomperix PRIVATE zx_game zx_web)
file(GLOB ZX_WEB_LEVEL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/*.lvl)
set(ZX_WEB_EMBED)
foreach(level ${ZX_WEB_LEVEL_FILES})
  get_filename_component(level_name ${level} NAME)
  list(APPEND ZX_WEB_EMBED "SHELL:--embed-file ${level}@/levels/${level_name}")
endforeach()
target_link_options(zomperix PRIVATE
  -fexceptions
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS
  -lidbfs.js
  ${ZX_WEB_EMBED})
set_property(TARGET zomperix APPEND PROPERTY LINK_DEPENDS ${ZX_WEB_LEVEL_FILES})
set_target_properties(zomperix PROPERTIES SUFFIX ".js")
