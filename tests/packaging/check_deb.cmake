# SPDX-FileCopyrightText: 2026-2027 The Zorvik developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks the binary package that dpkg-buildpackage left in OUT as a Debian maintainer would:
# its name and control fields, that it holds exactly the files and folders of FILES (mode and
# path), and that desktop-file-validate and appstreamcli have nothing to say about its desktop
# entry and metainfo, and that the program looks for its data where the package puts it.
cmake_minimum_required(VERSION 3.25)

file(GLOB debs ${OUT}/zorvik_*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one zorvik .deb in ${OUT}, found: ${debs}")
endif()
get_filename_component(deb_name ${debs} NAME)

set(failures "")
macro(fail text)
  string(APPEND failures "\n  ${text}")
endmacro()

execute_process(COMMAND ${DPKG_DEB} --field ${debs} Package Version Section Priority Depends
                        Recommends Maintainer Homepage
                OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${DPKG_DEB} --contents ${debs}
                OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)

if(NOT deb_name MATCHES "^zorvik_${VERSION}_[a-z0-9]+\\.deb$")
  fail("file name ${deb_name}")
endif()
foreach(expected "Package: zorvik\n" "Version: ${VERSION}\n" "Section: games\n"
        "Priority: optional\n")
  string(FIND "${fields}" "${expected}" at)
  if(at EQUAL -1)
    fail("no field '${expected}'")
  endif()
endforeach()
# The libraries come from dpkg-shlibdeps; the font is named by hand.
foreach(dependency libqt6widgets6 libpulse0 libsndfile1 fonts-dejavu-core)
  if(NOT fields MATCHES "\nDepends:[^\n]*${dependency}")
    fail("no dependency on ${dependency}")
  endif()
endforeach()
# What the game uses when it is there: a sound server, Qt's own Russian texts, the Wayland
# plugin, and xdg-open for the maker's addresses.
foreach(recommended "pulseaudio \\| pipewire-pulse" qt6-translations-l10n qt6-wayland xdg-utils)
  if(NOT fields MATCHES "\nRecommends:[^\n]*${recommended}")
    fail("does not recommend ${recommended}")
  endif()
endforeach()
# The cues play through the sound server, not Qt Multimedia and its codecs.
if(fields MATCHES "multimedia")
  fail("a dependency on Qt Multimedia")
endif()

# Mode and path of every entry but the top folder: a file more or less, or a changed mode,
# is a change to what the package installs and goes into FILES with it.
string(REGEX REPLACE "([^ \n]+) +[^ \n]+ +[^ \n]+ +[^ \n]+ +[^ \n]+ +([^\n]*)" "\\1 \\2" listed
       "${contents}")
string(REGEX REPLACE "^[^ \n]+ \\./\n" "" listed "${listed}")
file(READ ${FILES} expected)
if(NOT listed STREQUAL expected)
  file(WRITE ${OUT}/package_files.txt "${listed}")
  execute_process(COMMAND diff -u ${FILES} ${OUT}/package_files.txt OUTPUT_VARIABLE difference)
  fail("its files are not those of ${FILES}:\n${difference}")
endif()

set(data /usr/share/games/zorvik)
# The desktop entry and the metainfo as installed, and the data folder the program was
# compiled with.
set(tree ${OUT}/tree)
file(REMOVE_RECURSE ${tree})
execute_process(COMMAND ${DPKG_DEB} -x ${debs} ${tree} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${tree}/usr/share/applications/zorvik.desktop
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0 OR NOT said STREQUAL "")
  fail("desktop-file-validate (exit ${result}):\n${said}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/validate_metainfo.cmake)
zorvik_validate_metainfo(${APPSTREAMCLI} ${tree}/usr/share/metainfo/${METAINFO_NAME} wrong)
if(wrong)
  fail("${wrong}")
endif()
# QStringLiteral keeps the folder as UTF-16 text inside the program.
file(STRINGS ${tree}/usr/games/zorvik compiled_data_dir ENCODING UTF-16LE REGEX "^${data}$")
if(NOT compiled_data_dir)
  fail("/usr/games/zorvik does not look for its data in ${data}")
endif()

if(failures)
  message(FATAL_ERROR "${deb_name} is wrong:${failures}\n${fields}")
endif()
