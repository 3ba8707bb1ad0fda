# What a Linux desktop expects beside the program: the menu entry, the icons,
# the software-centre description, the manual page and the licence; and the
# Debian package built from them by CPack:
#   cpack --config build/CPackConfig.cmake -G DEB
include(GNUInstallDirs)
set(zel_pkg_dir ${CMAKE_CURRENT_LIST_DIR})

install(FILES ${zel_pkg_dir}/${ZELVINE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${zel_pkg_dir}/${ZELVINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${zel_pkg_dir}/${ZELVINE_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian keeps manual pages compressed; -n leaves the time out so that the
# page is the same bytes on every build.
configure_file(${zel_pkg_dir}/zelvine.6.in ${PROJECT_BINARY_DIR}/packaging/zelvine.6 @ONLY)
find_program(ZEL_GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/packaging/zelvine.6.gz
  COMMAND ${ZEL_GZIP} -9nkf ${PROJECT_BINARY_DIR}/packaging/zelvine.6
  DEPENDS ${PROJECT_BINARY_DIR}/packaging/zelvine.6
  VERBATIM)
add_custom_target(zelvine-manpage ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/zelvine.6.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/zelvine.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

install(FILES ${zel_pkg_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelvine)

# The package. The binary is stripped; Depends is what dpkg-shlibdeps finds
# the binary linked against, plus the font the table and the names are drawn in.
set(CPACK_PACKAGE_NAME zelvine)
set(CPACK_PACKAGE_VENDOR "The Zelvine project")
set(CPACK_PACKAGE_CONTACT "The Zelvine project <maintainers@zelvine.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-ipafont-gothic)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
file(READ ${zel_pkg_dir}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
string(STRIP "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}" CPACK_DEBIAN_PACKAGE_DESCRIPTION)

include(CPack)
