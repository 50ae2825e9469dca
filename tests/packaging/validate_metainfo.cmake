# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# appstreamcli's pedantic validation of a metainfo file, which must have nothing to say. The one
# exception: AppStream 1.0 (Debian 13) calls <developer_name> deprecated for <developer>, which
# AppStream 0.16 (Debian 12) does not know; the file keeps the name both releases read.
# Usage: include() it and call zorvik_validate_metainfo(<appstreamcli> <file> <variable>), which
# sets <variable> to what is wrong (empty when nothing is); or run it with -P and
# -DAPPSTREAMCLI= -DMETAINFO=, which fails when anything is.
function(zorvik_validate_metainfo appstreamcli file variable)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
                          ${appstreamcli} validate --pedantic --no-net ${file}
                  RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
  string(REGEX REPLACE "[^\n]*Validation was successful[^\n]*\n?" "" notes "${said}")
  string(REGEX REPLACE "I: [^ \n]+: (developer-name-tag-deprecated|developer-info-missing)\n?"
         "" notes "${notes}")
  string(STRIP "${notes}" notes)
  if(NOT result EQUAL 0 OR NOT notes STREQUAL "")
    set(${variable} "appstreamcli validate --pedantic (exit ${result}):\n${said}" PARENT_SCOPE)
  else()
    set(${variable} "" PARENT_SCOPE)
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  zorvik_validate_metainfo(${APPSTREAMCLI} ${METAINFO} wrong)
  if(wrong)
    message(FATAL_ERROR "${wrong}")
  endif()
  message(STATUS "appstreamcli validate --pedantic: nothing to say about ${METAINFO}")
endif()
