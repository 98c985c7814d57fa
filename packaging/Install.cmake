# What `cmake --install` puts where. The Debian package (debian/, built by
# scripts/package.sh) is made from the same install with the programs in
# games/ and the levels in share/games/zomperix.

install(TARGETS zomperix zomperix-levels RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The shipped block and its solutions, read-only for every player.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/levels/ DESTINATION ${ZX_INSTALL_LEVELDIR}
        FILES_MATCHING PATTERN "*.lvl" PATTERN "*.sol")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zomperix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zomperix.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${ZX_ICON_SIZES})
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}x${size}/zomperix.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual pages name the folders of this installation.
set(ZX_DOC_SUFFIX "" CACHE STRING
    "Appended to the installed documents' names in the manual page (.gz where the packaging compresses them)")
set(ZX_MAN_LEVELDIR ${ZX_INSTALL_FULL_LEVELDIR})
set(ZX_MAN_HOW_TO_PLAY ${CMAKE_INSTALL_FULL_DOCDIR}/how-to-play.md${ZX_DOC_SUFFIX})
# The pages in docs/ read as they are, with the folders of a CMake install
# under /usr/local; the installed ones name those of their installation.
foreach(page zomperix.6 zomperix-levels.6)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/${page})
  file(READ ${CMAKE_SOURCE_DIR}/docs/${page} ZX_MAN_TEXT)
  string(REPLACE "/usr/local/share/zomperix/levels" "${ZX_MAN_LEVELDIR}" ZX_MAN_TEXT "${ZX_MAN_TEXT}")
  string(REPLACE "/usr/local/share/doc/zomperix/how-to-play.md" "${ZX_MAN_HOW_TO_PLAY}" ZX_MAN_TEXT "${ZX_MAN_TEXT}")
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/man/${page} CONTENT "${ZX_MAN_TEXT}" @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endforeach()
# The guide as the installed game needs it: its browser parts left out.
set(ZX_DESKTOP_GUIDE ${CMAKE_BINARY_DIR}/doc/how-to-play.md)
add_custom_command(OUTPUT ${ZX_DESKTOP_GUIDE}
  COMMAND ${CMAKE_COMMAND} -DIN=${CMAKE_SOURCE_DIR}/docs/how-to-play.md -DOUT=${ZX_DESKTOP_GUIDE}
          -P ${CMAKE_SOURCE_DIR}/packaging/DesktopGuide.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/docs/how-to-play.md ${CMAKE_SOURCE_DIR}/packaging/DesktopGuide.cmake VERBATIM)
add_custom_target(desktop_guide ALL DEPENDS ${ZX_DESKTOP_GUIDE})
install(FILES ${ZX_DESKTOP_GUIDE} ${CMAKE_SOURCE_DIR}/docs/quirks.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
