# Installation into the freedesktop places under the prefix, and the .deb that CPack builds
# from it (scripts/package).
include(GNUInstallDirs)

set(MAAKROUTELLO_MAINTAINER "maakroutello-ontwikkelaars <maakroutello@example.org>"
  CACHE STRING "The Maintainer field of the .deb package")

set(icons ${PROJECT_SOURCE_DIR}/src/resources/icons)
set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
set(manualdir ${CMAKE_INSTALL_DOCDIR}/handleiding)

install(TARGETS maakroutello routello RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES packaging/maakroutello.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/maakroutello.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${icons}/maakroutello.svg DESTINATION ${hicolor}/scalable/apps)
install(FILES ${icons}/application-x-routello.svg DESTINATION ${hicolor}/scalable/mimetypes)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${icons}/${size}/maakroutello.png DESTINATION ${hicolor}/${size}x${size}/apps)
  install(FILES ${icons}/${size}/application-x-routello.png
    DESTINATION ${hicolor}/${size}x${size}/mimetypes)
endforeach()
# The manual: its pages, style sheet and screenshots (doc/CMakeLists.txt builds it).
install(DIRECTORY ${MAAKROUTELLO_MANUALSOURCE}/ DESTINATION ${manualdir})
# The showcase guide the manual starts from, with its stand-in programs (kept executable).
install(DIRECTORY examples/rondleiding DESTINATION ${CMAKE_INSTALL_DATADIR}/maakroutello/voorbeeld
  USE_SOURCE_PERMISSIONS)

# The help commands find the installed manual relative to the installed program, so the tree
# can move to any prefix (the package's /usr, a test's temporary folder).
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/platform/helpfile.cpp
  DIRECTORY ${PROJECT_SOURCE_DIR}/src
  PROPERTIES COMPILE_DEFINITIONS "MAAKROUTELLO_MANUALDIR=\"${MAAKROUTELLO_MANUALFROMBIN}\"")

# Packaging builds only the two programs (scripts/package), not every test first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME maakroutello)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "maakroutello")
set(CPACK_PACKAGE_CONTACT "${MAAKROUTELLO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "authoring tool for routello guides (maakomgeving voor routello's)")
# CPack puts the summary above this as the package's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Met maakroutello maakt een leraar routello's: gidsen die leerlingen langs een
reeks rekenprogramma's leiden. Elk onderdeel van de gids start een programma
met een document, opent een bestand of een andere gids. De leraar bewerkt de
boom van onderdelen, probeert de gids uit zoals een leerling hem ziet,
controleert de bestanden en pakt de gids in voor andere computers.

A teacher uses maakroutello to build routello's: guides that lead pupils
through a course of educational mathematics programs. Each item of a guide
starts a program with a document, or opens a file or another guide. The
teacher edits the tree of items, tries the guide out as a pupil sees it,
checks its files, and packs it for other machines. The program speaks Dutch.
It also installs routello, the command-line tool that reads, checks and packs
guides without a window.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MAAKROUTELLO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries come from what the programs link (dpkg-shlibdeps); the rest is what they need
# at run time: the icon theme of the toolbars and menus with Qt's SVG plugins that draw it, the
# Arial stand-ins, the Dutch standard dialogs, opening files and registering the file types.
# Wine starts the sibling programs that were made for Windows. libdeflate, which packs the
# guides' archives, is named by hand as well.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libdeflate0, breeze-icon-theme, libqt6svg6, fonts-liberation, qt6-translations-l10n, xdg-utils, shared-mime-info, desktop-file-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS wine)
include(CPack)
