# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into STAGE with DESTDIR and checks what landed where: the program, its
# data files (every sound SOUNDGEN writes, and the help) in the folder compiled into it
# (DATA_DIR), the desktop file, the icon theme set, the AppStream metainfo, the manual pages
# (and no documents folder: that is the package's), and that these files point at each other.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${STAGE})
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(root ${STAGE}${PREFIX})
set(failures "")
macro(expect condition)
  if(NOT (${ARGV}))
    string(APPEND failures "\n  ${ARGV}")
  endif()
endmacro()

expect(EXISTS ${root}/${BINDIR}/zorvik)
expect(NOT IS_DIRECTORY ${root}/${BINDIR}/zorvik)
# Every sound the generator writes, and the help. The program looks in DATA_DIR; each file
# must be there, not only somewhere under PREFIX.
set(sounds ${STAGE}-sounds)
file(REMOVE_RECURSE ${sounds})
file(MAKE_DIRECTORY ${sounds})
execute_process(COMMAND ${SOUNDGEN} ${sounds} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB names RELATIVE ${sounds} ${sounds}/*.wav)
if(NOT names)
  string(APPEND failures "\n  ${SOUNDGEN} wrote no sound")
endif()
foreach(name ${names} help.hlp)
  expect(EXISTS ${STAGE}${DATA_DIR}/${name})
endforeach()

expect(EXISTS ${root}/share/icons/hicolor/scalable/apps/zorvik.svg)

# The manual pages in English and Russian, compressed. The copyright file and the changelog
# are the Debian package's, which debhelper installs: the project's own install has no
# documents folder.
foreach(document share/man/man6/zorvik.6.gz share/man/ru/man6/zorvik.6.gz)
  expect(EXISTS ${root}/${document})
endforeach()
expect(NOT EXISTS ${root}/share/doc)

set(desktop ${root}/share/applications/zorvik.desktop)
set(metainfo ${root}/share/metainfo/${METAINFO_NAME})
expect(EXISTS ${desktop})
expect(EXISTS ${metainfo})

# Icons: right folder and the size the folder promises (the PNG header's width and height as
# two big-endian 32-bit numbers).
foreach(size 16 22 24 32 48 64 128 256)
  math(EXPR expected_header "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REGEX REPLACE "^0x" "" expected_header "${expected_header}")
  string(LENGTH "${expected_header}" _length)
  math(EXPR _pad "8 - ${_length}")
  string(REPEAT "0" ${_pad} _zeros)
  set(expected_header "${_zeros}${expected_header}${_zeros}${expected_header}")
  set(icon ${root}/share/icons/hicolor/${size}x${size}/apps/zorvik.png)
  if(EXISTS ${icon})
    file(READ ${icon} header OFFSET 16 LIMIT 8 HEX)
    expect("${header}" STREQUAL "${expected_header}")
  else()
    expect(EXISTS ${icon})
  endif()
endforeach()

# The desktop entry starts the installed program and names the installed icon; the metainfo
# launches this very desktop file.
if(EXISTS ${desktop} AND EXISTS ${metainfo})
  file(STRINGS ${desktop} exec_line REGEX "^Exec=")
  file(STRINGS ${desktop} icon_line REGEX "^Icon=")
  expect("${exec_line}" STREQUAL "Exec=zorvik")
  expect("${icon_line}" STREQUAL "Icon=zorvik")
  file(READ ${metainfo} metainfo_text)
  string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)</launchable>" _ "${metainfo_text}")
  expect("${CMAKE_MATCH_1}" STREQUAL "zorvik.desktop")
endif()

if(failures)
  message(FATAL_ERROR "staged install under ${STAGE} is missing or wrong:${failures}")
endif()
