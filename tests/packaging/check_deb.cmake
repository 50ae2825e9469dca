# Builds the Debian package with scripts/build-deb.sh into OUT/build and checks it as a Debian
# maintainer would: its name and control fields, that its files lie where Debian wants them
# and where the program looks, and that lintian (every tag, pedantic ones included),
# desktop-file-validate and appstreamcli have nothing to say about it.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -E env ZORVIK_DEB_BUILD_DIR=${OUT}/build ZORVIK_JOBS=4
                        ${ROOT}/scripts/build-deb.sh
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripts/build-deb.sh failed:\n${output}")
endif()
file(GLOB debs ${OUT}/build/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${OUT}/build, found: ${debs}")
endif()
get_filename_component(deb_name ${debs} NAME)

set(failures "")
macro(fail text)
  string(APPEND failures "\n  ${text}")
endmacro()

execute_process(COMMAND ${DPKG_DEB} --field ${debs} Package Version Section Priority Depends
                        Maintainer Homepage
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
  if(NOT fields MATCHES "Depends:[^\n]*${dependency}")
    fail("no dependency on ${dependency}")
  endif()
endforeach()
# The cues play through the sound server, not Qt Multimedia and its codecs.
if(fields MATCHES "multimedia")
  fail("a dependency on Qt Multimedia")
endif()

set(data /usr/share/games/zorvik)
set(expected_files /usr/games/zorvik ${data}/help.hlp ${data}/Pop1.wav ${data}/Bonus.wav
    ${data}/Crowd.wav /usr/share/applications/zorvik.desktop
    /usr/share/metainfo/${METAINFO_NAME} /usr/share/doc/zorvik/copyright
    /usr/share/doc/zorvik/changelog.gz /usr/share/man/man6/zorvik.6.gz
    /usr/share/man/ru/man6/zorvik.6.gz /usr/share/icons/hicolor/scalable/apps/zorvik.svg)
foreach(size 16 22 24 32 48 64 128 256)
  list(APPEND expected_files /usr/share/icons/hicolor/${size}x${size}/apps/zorvik.png)
endforeach()
foreach(path ${expected_files})
  string(FIND "${contents}" " .${path}\n" at)
  if(at EQUAL -1)
    fail("package lacks ${path}")
  endif()
endforeach()

# Lintian on the package: no tag of any level. It warns on stderr when run as root; only
# its tags (standard output) count.
execute_process(COMMAND ${LINTIAN} -I -E --pedantic ${debs}
                RESULT_VARIABLE result OUTPUT_VARIABLE tags ERROR_VARIABLE lintian_errors)
if(NOT result EQUAL 0 OR NOT tags STREQUAL "")
  fail("lintian (exit ${result}):\n${tags}${lintian_errors}")
endif()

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
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8
                        ${APPSTREAMCLI} validate --pedantic --no-net
                        ${tree}/usr/share/metainfo/${METAINFO_NAME}
                RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
string(REGEX REPLACE "[^\n]*Validation was successful\\.[^\n]*\n?" "" notes "${said}")
string(STRIP "${notes}" notes)
if(NOT result EQUAL 0 OR NOT notes STREQUAL "")
  fail("appstreamcli validate --pedantic (exit ${result}):\n${said}")
endif()
# QStringLiteral keeps the folder as UTF-16 text inside the program.
file(STRINGS ${tree}/usr/games/zorvik compiled_data_dir ENCODING UTF-16LE REGEX "^${data}$")
if(NOT compiled_data_dir)
  fail("/usr/games/zorvik does not look for its data in ${data}")
endif()

if(failures)
  message(FATAL_ERROR "${deb_name} is wrong:${failures}\n${fields}")
endif()
