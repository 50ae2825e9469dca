# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The companion windows: statistics, best players and record entry, player names, results,
# and the information window with the maker's addresses.

set(ZORVIK_SITE_ADDRESS "https://zorvik.example.org" CACHE STRING
    "The maker's main web site")
set(ZORVIK_SECOND_SITE_ADDRESS "https://games.example.net" CACHE STRING
    "The maker's second web site")
set(ZORVIK_MAIL_ADDRESS "zorvik@example.com" CACHE STRING
    "The maker's mail address, without a scheme")
set(ZORVIK_SERVER_ADDRESS "https://www.example.org" CACHE STRING
    "Scheme and host of the maker's web server, without a trailing /")

# The version the information window shows is the build's own.
target_compile_definitions(zorvik_ui PRIVATE ZORVIK_VERSION="${PROJECT_VERSION}")

configure_file(${CMAKE_CURRENT_SOURCE_DIR}/addresses.h.in
               ${CMAKE_CURRENT_BINARY_DIR}/generated/ui/addresses.h @ONLY)
target_include_directories(zorvik_ui PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)

target_sources(zorvik_ui PRIVATE
  ${CMAKE_CURRENT_SOURCE_DIR}/BPInsert.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/BPUnit.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/MultiEnd.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Names.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Stats.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/Unit2.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/WWInsert.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/dialog_accessible.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/accessibility/line_edit_accessible.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/cp1251_validator.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/dialog_look.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/record_entry.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/web_links.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/widgets/spc_button.cpp)
