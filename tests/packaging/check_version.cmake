# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The upstream part of the newest debian/changelog entry is the version the build sets
# (PROJECT_VERSION): the version without its epoch ("2:") and its Debian revision ("-1"), and
# for a native package without what a binNMU, an NMU, a backport or a stable update appends
# ("+b1", "+nmu1", "~bpo12+1", "+deb12u1"), which starts with "+" or "~".
# Usage: cmake -DCHANGELOG=<debian/changelog> -DVERSION=<PROJECT_VERSION>
#              -DPARSECHANGELOG=<dpkg-parsechangelog> -P check_version.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${PARSECHANGELOG} -l ${CHANGELOG} -S Version
                OUTPUT_VARIABLE debian_version OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^[0-9]+:" "" upstream "${debian_version}")
string(REGEX REPLACE "-[^-]*$" "" upstream "${upstream}")
string(REPLACE "." "\\." escaped "${VERSION}")
if(NOT upstream MATCHES "^${escaped}([+~].*)?$")
  message(FATAL_ERROR "debian/changelog's version ${debian_version} has the upstream part "
                      "'${upstream}', but the build's version (project VERSION) is ${VERSION}")
endif()
message(STATUS "debian/changelog's ${debian_version} is of upstream version ${VERSION}")
