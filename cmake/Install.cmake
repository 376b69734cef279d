# Installation and the Debian package. The program finds its resources relative to its
# executable (bin/ -> ../share/kestrix99), so any prefix works and may be moved later.
include(GNUInstallDirs)
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(FATAL_ERROR "kestrix99 looks for its resources in ../share/kestrix99 beside bin/")
endif()

set(KX_APP_ID org.norvale.kestrix99)
set(KX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS kestrix99 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Loaded at run time from ../lib/kestrix99 beside bin/ (see platform/LoadableModule.h).
install(TARGETS kestrix99-smtp kestrix99-sound LIBRARY DESTINATION lib/kestrix99)

install(FILES ${KX_PACKAGING_DIR}/${KX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KX_PACKAGING_DIR}/${KX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KX_PACKAGING_DIR}/icons/kestrix99.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${KX_APP_ID}.svg)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  install(FILES ${KX_PACKAGING_DIR}/icons/kestrix99-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${KX_APP_ID}.png)
endforeach()

# Debian wants manual pages and changelogs compressed, without a time stamp inside.
function(kx_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()
set(KX_GZ_DIR ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${KX_GZ_DIR})
kx_gzip(${KX_PACKAGING_DIR}/kestrix99.1 ${KX_GZ_DIR}/kestrix99.1.gz)
kx_gzip(${KX_PACKAGING_DIR}/changelog ${KX_GZ_DIR}/changelog.gz)
add_custom_target(kx_packaging_files ALL DEPENDS ${KX_GZ_DIR}/kestrix99.1.gz ${KX_GZ_DIR}/changelog.gz)
install(FILES ${KX_GZ_DIR}/kestrix99.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KX_PACKAGING_DIR}/copyright ${KX_GZ_DIR}/changelog.gz ${PROJECT_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrix99)

# cpack -G DEB in the build folder makes the .deb; cmake/DebianDepends.cmake finds the
# libraries it needs with dpkg-shlibdeps (from dpkg-dev) when cpack runs.
find_program(KX_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT KX_DPKG_SHLIBDEPS)
  message(STATUS "dpkg-shlibdeps not found: the Debian package (cpack -G DEB) needs it; "
                 "scripts/setup --packaging installs it")
endif()
set(CPACK_PACKAGE_NAME kestrix99)
set(CPACK_PACKAGE_VENDOR "Norvale")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "disk cleaner for junk files, duplicates and Wine registries")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrix 99 frees disk space. Its junk-file scan finds temporary and left-over\n\
files on the drives you choose, its duplicate finder lists files of equal\n\
content, and its registry cleaner removes values of a Wine-format registry\n\
that name files which no longer exist. Found files go to the trash, are\n\
deleted plainly, or are kept in a ZIP backup.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kestrix 99 developers <kestrix99@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://kestrix99.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/DebianDepends.cmake)
set(CPACK_KX_SHLIBDEPS_DIR ${CMAKE_BINARY_DIR}/packaging/shlibdeps)
set(CPACK_KX_BINARIES
    ${CMAKE_BINARY_DIR}/kestrix99
    ${KX_MODULE_DIR}/${CMAKE_SHARED_MODULE_PREFIX}kestrix99-smtp${CMAKE_SHARED_MODULE_SUFFIX}
    ${KX_MODULE_DIR}/${CMAKE_SHARED_MODULE_PREFIX}kestrix99-sound${CMAKE_SHARED_MODULE_SUFFIX})
# What no linked library brings: type names come from the MIME database.
set(CPACK_KX_RUNTIME_DEPENDS "shared-mime-info")
# Help pages and web pages open in the desktop's browser; Qt's own dialogs (saving a
# file, printing) speak the chosen language with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
