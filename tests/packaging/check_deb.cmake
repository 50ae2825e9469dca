# Builds the Debian package from the build's CPack configuration into OUT and checks its name,
# its dependencies and that its data files lie in the folder compiled into the program.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb in ${OUT}, found: ${debs}")
endif()
get_filename_component(deb_name ${debs} NAME)

execute_process(COMMAND ${DPKG_DEB} --field ${debs} Package Version Section Depends
                OUTPUT_VARIABLE fields COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${DPKG_DEB} --contents ${debs}
                OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)

set(failures "")
if(NOT deb_name MATCHES "^zorvik_${VERSION}_[a-z0-9]+\\.deb$")
  string(APPEND failures "\n  file name ${deb_name}")
endif()
foreach(expected "Package: zorvik\n" "Version: ${VERSION}\n" "Section: games\n")
  string(FIND "${fields}" "${expected}" at)
  if(at EQUAL -1)
    string(APPEND failures "\n  no field '${expected}'")
  endif()
endforeach()
# The libraries come from dpkg-shlibdeps; the font is named by hand.
foreach(dependency libqt6widgets6 libpulse0 libsndfile1 fonts-dejavu-core)
  if(NOT fields MATCHES "Depends:[^\n]*${dependency}")
    string(APPEND failures "\n  no dependency on ${dependency}")
  endif()
endforeach()
# The cues play through the sound server, not Qt Multimedia and its codecs.
if(fields MATCHES "multimedia")
  string(APPEND failures "\n  a dependency on Qt Multimedia")
endif()
foreach(path ${PREFIX}/bin/zorvik ${DATA_DIR}/help.hlp ${DATA_DIR}/Pop1.wav
        ${PREFIX}/share/applications/zorvik.desktop ${PREFIX}/share/metainfo/${METAINFO_NAME})
  string(FIND "${contents}" " .${path}\n" at)
  if(at EQUAL -1)
    string(APPEND failures "\n  package lacks ${path}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${deb_name} is wrong:${failures}\n${fields}")
endif()
