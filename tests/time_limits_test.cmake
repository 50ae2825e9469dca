# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails naming every CTest test of the build tree BUILD_DIR that has no TIMEOUT: such a test
# would wait out CTest's 1500 s default when what it waits for never comes.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CTEST} --show-only=json-v1 --test-dir ${BUILD_DIR}
                OUTPUT_VARIABLE listing RESULT_VARIABLE result COMMAND_ERROR_IS_FATAL ANY)
string(JSON count LENGTH "${listing}" tests)
set(unlimited "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON name GET "${listing}" tests ${i} name)
    set(limited FALSE)
    string(JSON properties ERROR_VARIABLE no_properties GET "${listing}" tests ${i} properties)
    if(NOT no_properties)
      string(JSON property_count LENGTH "${properties}")
      math(EXPR last_property "${property_count} - 1")
      foreach(j RANGE ${last_property})
        string(JSON property GET "${properties}" ${j} name)
        if(property STREQUAL "TIMEOUT")
          set(limited TRUE)
        endif()
      endforeach()
    endif()
    if(NOT limited)
      string(APPEND unlimited "\n  ${name}")
    endif()
  endforeach()
endif()
if(unlimited)
  message(FATAL_ERROR "tests without a TIMEOUT (call zorvik_tests_are(<kind>) at the top of "
                      "their folder's CMakeLists, and register GoogleTest cases with "
                      "zorvik_discover_tests):${unlimited}")
endif()
message(STATUS "all ${count} tests have a time limit")
