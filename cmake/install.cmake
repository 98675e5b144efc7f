# What `cmake --install` puts where, and the Debian package `make package` builds from it.
include(GNUInstallDirs)

set(BASTELLI_ESEGUIBILE bastelli)
set(BASTELLI_DESKTOP_DIR ${BASTELLI_GENERATED_DIR}/desktop)

# Names and addresses go into XML text.
function(bastelli_xml out value)
  string(REPLACE "&" "&amp;" value "${value}")
  string(REPLACE "<" "&lt;" value "${value}")
  string(REPLACE ">" "&gt;" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
bastelli_xml(BASTELLI_AUTORE_XML "${BASTELLI_AUTORE}")
bastelli_xml(BASTELLI_SITO_XML "${BASTELLI_SITO}")

configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/bastelli.desktop.in
  ${BASTELLI_DESKTOP_DIR}/${BASTELLI_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/bastelli.metainfo.xml.in
  ${BASTELLI_DESKTOP_DIR}/${BASTELLI_ID}.metainfo.xml @ONLY)

install(TARGETS bastelli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sound module, where the program looks for it from its own folder (core/audio_module.h).
install(TARGETS bastelli_audio LIBRARY DESTINATION ${BASTELLI_MODULI_DIR})
install(FILES ${BASTELLI_DESKTOP_DIR}/${BASTELLI_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BASTELLI_DESKTOP_DIR}/${BASTELLI_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The same picture the program sets as its window icon.
install(FILES ${CMAKE_SOURCE_DIR}/resources/pictures/icona.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${BASTELLI_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${BASTELLI_ESEGUIBILE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${BASTELLI_AUTORE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arithmetic with coloured number rods for children of 8 to 9")
set(CPACK_PACKAGE_DESCRIPTION "Children practise arithmetic with coloured number rods on a full-screen \
squared sheet: free building, squares, area, perimeter and shape tasks, with a task editor for teachers \
and rods printed at real size. The program speaks Italian.")
set(CPACK_PACKAGE_CONTACT "${BASTELLI_AUTORE} <${BASTELLI_AUTORE_POSTA}>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${BASTELLI_SITO}")
# The libraries the program links come from dpkg-shlibdeps (the xcb and offscreen platforms come with
# libqt6gui6, the CUPS print plugin with libqt6printsupport6; the sound module links Qt Multimedia,
# which plays through libpulse with no plugin of its own). Named here is what is loaded by name at run
# time: the SVG picture and icon plugins, the fonts the layouts are measured in and the opener of the
# about window's links.
# A sound server is only recommended: without one the program runs silently. No Wayland plugin: on
# a Wayland desktop the program then runs through XWayland, where it can place the rod box itself.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation, fonts-comic-neue, fonts-dejavu-core, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-translations-l10n")
include(CPack)
