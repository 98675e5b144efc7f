# What the program says about itself: its product name, its version (the project's, above) and the
# credits of the about window. A school or a fork sets its own with -D<NAME>=<value>.
set(BASTELLI_NOME_PRODOTTO "Bastelli_3" CACHE STRING "Product name, shown in the help window's caption")
set(BASTELLI_AUTORE "Gruppo Bastelli" CACHE STRING "Author line of the about window")
set(BASTELLI_AUTORE_POSTA "autore@example.org" CACHE STRING "Mail address the author line opens")
set(BASTELLI_COLLABORATORE "Scuola Primaria di Esempio" CACHE STRING "Contributor line of the about window")
set(BASTELLI_COLLABORATORE_POSTA "scuola@example.org" CACHE STRING "Mail address the contributor line opens")
set(BASTELLI_SITO "https://www.example.org/" CACHE STRING "Website the banner of the about window opens")
set(BASTELLI_ID "org.example.Bastelli" CACHE STRING "Reverse-DNS name of the desktop entry, icon and metainfo")
set(BASTELLI_DATA_VERSIONE "2026-12-13" CACHE STRING "Release date of this version (YYYY-MM-DD), for the metainfo")
set(BASTELLI_BANNER "" CACHE FILEPATH "SVG banner (134 x 14) naming the website; empty: one drawn from BASTELLI_SITO")

foreach(address IN ITEMS BASTELLI_AUTORE_POSTA BASTELLI_COLLABORATORE_POSTA)
  if(NOT ${address} MATCHES "^[^@ ]+@[^@ ]+$")
    message(FATAL_ERROR "${address} is not a mail address: ${${address}}")
  endif()
endforeach()
if(NOT BASTELLI_ID MATCHES "^[A-Za-z][A-Za-z0-9_-]*(\\.[A-Za-z][A-Za-z0-9_-]*)+$")
  message(FATAL_ERROR "BASTELLI_ID is not a reverse-DNS name: ${BASTELLI_ID}")
endif()
if(NOT BASTELLI_DATA_VERSIONE MATCHES "^[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]$")
  message(FATAL_ERROR "BASTELLI_DATA_VERSIONE is not a date YYYY-MM-DD: ${BASTELLI_DATA_VERSIONE}")
endif()
if(NOT BASTELLI_SITO MATCHES "^https?://[^ ]+$")
  message(FATAL_ERROR "BASTELLI_SITO is not a web address: ${BASTELLI_SITO}")
endif()

set(BASTELLI_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)

# Where the installed program finds its sound module, from its own folder (cmake/install.cmake).
include(GNUInstallDirs)
set(BASTELLI_MODULI_DIR ${CMAKE_INSTALL_LIBDIR}/bastelli)
file(RELATIVE_PATH BASTELLI_MODULI_RELATIVI ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_PREFIX}/${BASTELLI_MODULI_DIR})

# Texts go into C++ string literals: backslashes and quotes escaped.
function(bastelli_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
foreach(name IN ITEMS BASTELLI_NOME_PRODOTTO BASTELLI_AUTORE BASTELLI_AUTORE_POSTA
        BASTELLI_COLLABORATORE BASTELLI_COLLABORATORE_POSTA BASTELLI_SITO)
  bastelli_literal(${name}_C "${${name}}")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/src/core/program_info.h.in
  ${BASTELLI_GENERATED_DIR}/core/program_info.h @ONLY)

set(BASTELLI_BANNER_RESOURCE ${BASTELLI_GENERATED_DIR}/resources/pictures/banner_sito.svg)
if(BASTELLI_BANNER)
  configure_file(${BASTELLI_BANNER} ${BASTELLI_BANNER_RESOURCE} COPYONLY)
else()
  # The banner names the site without its scheme and closing slash, as people write it; the host
  # alone when the whole address would need letters too small to read. Letters about 0.55 of the
  # type size wide must fit the 112 px right of the coloured squares.
  string(REGEX REPLACE "^https?://" "" BASTELLI_SITO_TESTO "${BASTELLI_SITO}")
  string(REGEX REPLACE "/$" "" BASTELLI_SITO_TESTO "${BASTELLI_SITO_TESTO}")
  string(LENGTH "${BASTELLI_SITO_TESTO}" lettere)
  if(lettere GREATER 28)
    string(REGEX REPLACE "/.*$" "" BASTELLI_SITO_TESTO "${BASTELLI_SITO_TESTO}")
    string(LENGTH "${BASTELLI_SITO_TESTO}" lettere)
  endif()
  math(EXPR BASTELLI_SITO_DECIMI "2030 / (${lettere} + 1)")
  if(BASTELLI_SITO_DECIMI GREATER 95)
    set(BASTELLI_SITO_DECIMI 95)
  endif()
  math(EXPR interi "${BASTELLI_SITO_DECIMI} / 10")
  math(EXPR decimi "${BASTELLI_SITO_DECIMI} % 10")
  set(BASTELLI_SITO_CORPO "${interi}.${decimi}")
  string(REPLACE "&" "&amp;" BASTELLI_SITO_TESTO "${BASTELLI_SITO_TESTO}")
  string(REPLACE "<" "&lt;" BASTELLI_SITO_TESTO "${BASTELLI_SITO_TESTO}")
  configure_file(${CMAKE_SOURCE_DIR}/resources/templates/banner_sito.svg.in ${BASTELLI_BANNER_RESOURCE} @ONLY)
endif()
