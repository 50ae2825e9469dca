# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Part of the build: runs a generator whose output is committed into a scratch folder and
# checks that the committed folder holds exactly the files it wrote, by name (the tests
# compare the bytes). A file the generator writes that is not committed yet, or a committed
# one it no longer writes, stops the build with the target that rewrites the folder.
#   cmake -DGENERATOR=<program> -DCOMMITTED=<folder> -DSCRATCH=<folder> -DPATTERNS=<globs, comma-separated>
#         -DTARGET=<regenerating target> -DSTAMP=<file> -P check_generated.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${GENERATOR} ${SCRATCH} RESULT_VARIABLE result ERROR_VARIABLE said)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} ${SCRATCH} failed (${result}): ${said}")
endif()

string(REPLACE "," ";" PATTERNS "${PATTERNS}")
function(files_under root out)
  set(globs "")
  foreach(pattern IN LISTS PATTERNS)
    list(APPEND globs ${root}/${pattern})
  endforeach()
  file(GLOB_RECURSE found RELATIVE ${root} ${globs})
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()
files_under(${SCRATCH} generated)
files_under(${COMMITTED} committed)

set(not_committed ${generated})
list(REMOVE_ITEM not_committed ${committed})
set(not_generated ${committed})
list(REMOVE_ITEM not_generated ${generated})
if(not_committed OR not_generated)
  set(report "")
  if(not_committed)
    list(JOIN not_committed "\n    " lines)
    string(APPEND report "\n  written by the generator, not in ${COMMITTED}:\n    ${lines}")
  endif()
  if(not_generated)
    list(JOIN not_generated "\n    " lines)
    string(APPEND report "\n  in ${COMMITTED}, no longer written by the generator:\n    ${lines}")
  endif()
  message(FATAL_ERROR "the committed files are not the generator's:${report}\n"
                      "Run `cmake --build <build folder> --target ${TARGET}`, remove what it "
                      "no longer writes, and commit ${COMMITTED}.")
endif()
file(TOUCH ${STAMP})
