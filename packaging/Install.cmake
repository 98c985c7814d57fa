# What `cmake --install` puts where, and the Debian package made from it
# (`cpack -G DEB`, see scripts/package.sh).

install(TARGETS zomperix zomperix-levels RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The shipped block and its solutions, read-only for every player.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/levels/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zomperix/levels
        FILES_MATCHING PATTERN "*.lvl" PATTERN "*.sol")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zomperix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zomperix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${ZX_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/zomperix.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/docs/zomperix.6 ${CMAKE_SOURCE_DIR}/docs/zomperix-levels.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/docs/how-to-play.md ${CMAKE_SOURCE_DIR}/docs/quirks.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME zomperix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number-grid puzzle game with a German user interface")
set(CPACK_PACKAGE_CONTACT "Zomperix developers <zomperix@example.org>")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the binaries really link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION "A single-player puzzle on a grid of numbers: set stones change a cell,
a row, a column or both until every row and column reaches its target
sum. Played with the mouse on a 640 x 480, 16-colour screen in a window
that scales sharply; the screens are in German. Fifty levels ship with
the game; the level tool zomperix-levels makes, checks, solves and draws
new ones.")
include(CPack)
