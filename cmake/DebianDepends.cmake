# Read by cpack before it builds a package (CPACK_PROJECT_CONFIG_FILE). For the Debian
# package, the Depends of the program and its modules come from dpkg-shlibdeps; when it
# is missing, packaging stops instead of writing a package whose Depends lack the Qt
# libraries, which would install and then not start.
# cpack's own dependency scan is not used: it needs the "file" tool and adds ldconfig
# calls to the maintainer scripts for any shared object below /usr/lib, although our
# modules are loaded by path from a private folder.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

find_program(KX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT KX_DPKG_SHLIBDEPS)
  message(FATAL_ERROR
    "dpkg-shlibdeps (Debian package dpkg-dev) is missing: without it the package's "
    "Depends would lack the libraries the program needs. Install it with "
    "\"scripts/setup --packaging\" (or apt-get install dpkg-dev) and run cpack again.")
endif()

# dpkg-shlibdeps wants to run in a source tree: an empty debian/control is enough.
set(kx_work "${CPACK_KX_SHLIBDEPS_DIR}")
file(REMOVE_RECURSE "${kx_work}")
file(WRITE "${kx_work}/debian/control" "")
execute_process(
  COMMAND "${KX_DPKG_SHLIBDEPS}" -O ${CPACK_KX_BINARIES}
  WORKING_DIRECTORY "${kx_work}"
  RESULT_VARIABLE kx_result
  OUTPUT_VARIABLE kx_output
  ERROR_VARIABLE kx_errors)
if(NOT kx_result EQUAL 0 OR NOT kx_output MATCHES "shlibs:Depends=([^\n]+)")
  list(JOIN CPACK_KX_BINARIES " " kx_binaries)
  message(FATAL_ERROR "dpkg-shlibdeps failed on ${kx_binaries}:\n${kx_errors}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_KX_RUNTIME_DEPENDS}, ${CMAKE_MATCH_1}")
