# The browser build (configured with emcmake; see scripts/web.sh): the
# same layer libraries with the web device under them, and a page of our
# own. Emscripten writes zomperix.js and zomperix.wasm, with the page's
# functions that the device calls (web/library.js) in the script; the
# shipped level blocks are packaged inside them, read-only.
target_sources(zx_platform PRIVATE src/platform/WebDevice.cpp src/platform/WebStorage.cpp)

add_executable(zomperix src/web_main.cpp)
target_include_directories(zomperix PRIVATE ${ZX_ROOT_main})
target_link_libraries(zomperix PRIVATE zx_game)

# Clang's -Wconversion also counts sign changes, which g++'s does not for
# C++; the native build's warnings are the measure.
foreach(target zx_platform zx_shell zx_rules zx_screens zx_game zomperix)
  target_compile_options(${target} PRIVATE -Wno-sign-conversion)
endforeach()

# The game's stops are exceptions, also across a wait that gives the
# browser its turn.
foreach(target zx_platform zx_shell zx_rules zx_screens zx_game zomperix)
  target_compile_options(${target} PRIVATE -fexceptions)
endforeach()

# The shipped levels go in without the comments after their values: the
# game reads only the number that starts each line.
file(GLOB ZX_WEB_LEVEL_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/levels/*.lvl)
set(ZX_WEB_EMBED)
set(ZX_WEB_BARE_LEVELS)
foreach(level ${ZX_WEB_LEVEL_FILES})
  get_filename_component(level_name ${level} NAME)
  set(bare ${CMAKE_BINARY_DIR}/bare-levels/${level_name})
  add_custom_command(OUTPUT ${bare}
    COMMAND ${CMAKE_COMMAND} -DIN=${level} -DOUT=${bare} -P ${CMAKE_SOURCE_DIR}/web/BareLevel.cmake
    DEPENDS ${level} ${CMAKE_SOURCE_DIR}/web/BareLevel.cmake VERBATIM)
  list(APPEND ZX_WEB_BARE_LEVELS ${bare})
  list(APPEND ZX_WEB_EMBED "SHELL:--embed-file ${bare}@/levels/${level_name}")
endforeach()
add_custom_target(zx_bare_levels DEPENDS ${ZX_WEB_BARE_LEVELS})
target_link_options(zomperix PRIVATE
  -fexceptions
  -sASYNCIFY
  -sASYNCIFY_STACK_SIZE=262144
  # The page's functions that wait, in the library below.
  -sASYNCIFY_IMPORTS=zx_web_wait,zx_storage_finish,zx_storage_store
  -sALLOW_MEMORY_GROWTH
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=FS
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -lidbfs.js
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/library.js"
  "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/phone-library.js"
  ${ZX_WEB_EMBED})
add_dependencies(zomperix zx_bare_levels)
set_property(TARGET zomperix APPEND PROPERTY LINK_DEPENDS ${ZX_WEB_BARE_LEVELS} ${CMAKE_SOURCE_DIR}/web/library.js
  ${CMAKE_SOURCE_DIR}/web/phone-library.js)
set_target_properties(zomperix PROPERTIES SUFFIX ".js")
