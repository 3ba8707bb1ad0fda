# What a Linux desktop expects beside the program: the menu entry, the icons,
# the software-centre description, the manual page, the changelog and the
# licence; and the Debian package built from them by CPack:
#   cpack --config build/CPackConfig.cmake -G DEB
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)
set(zel_pkg_dir ${CMAKE_CURRENT_LIST_DIR})
set(zel_pkg_out ${PROJECT_BINARY_DIR}/packaging)
find_program(ZEL_GZIP gzip REQUIRED)

set(ZELVINE_DEVELOPER "The Zelvine project")
set(ZELVINE_CONTACT "${ZELVINE_DEVELOPER} <maintainers@zelvine.example.org>")

configure_file(${zel_pkg_dir}/${ZELVINE_APP_ID}.metainfo.xml.in ${zel_pkg_out}/${ZELVINE_APP_ID}.metainfo.xml @ONLY)
configure_file(${zel_pkg_dir}/copyright.in ${zel_pkg_out}/copyright @ONLY)
install(FILES ${zel_pkg_out}/${ZELVINE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${zel_pkg_dir}/${ZELVINE_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${zel_pkg_out}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelvine)
install(FILES ${zel_pkg_dir}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zelvine)

# Debian keeps changelogs and manual pages compressed; -n leaves the time
# out so that a file is the same bytes on every build.
add_custom_command(
  OUTPUT ${zel_pkg_out}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${ZELVINE_CHANGELOG} ${zel_pkg_out}/changelog
  COMMAND ${ZEL_GZIP} -9nf ${zel_pkg_out}/changelog
  DEPENDS ${ZELVINE_CHANGELOG}
  VERBATIM)
add_custom_target(zelvine-changelog ALL DEPENDS ${zel_pkg_out}/changelog.gz)
install(FILES ${zel_pkg_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelvine)

# The menu entry starts the program by its path, as /usr/games is not on
# every session's PATH, and the manual page names where the files are; so
# both are finished when installed, the only time the prefix is known
# (cpack installs under /usr, cmake --install under /usr/local or its
# --prefix): their ${CMAKE_INSTALL_PREFIX} is put in then.
function(zel_install_for_prefix template destination)
  cmake_parse_arguments(arg "GZIP" "" "" ${ARGN})
  get_filename_component(name ${template} NAME_WLE)
  set(configured ${zel_pkg_out}/${name}.in)
  set(installed ${zel_pkg_out}/for-prefix/${name})
  configure_file(${template} ${configured} @ONLY)
  set(code "file(READ \"${configured}\" text)
    string(CONFIGURE \"\${text}\" text)
    file(WRITE \"${installed}\" \"\${text}\")")
  if(arg_GZIP)
    string(APPEND code "
    execute_process(COMMAND \"${ZEL_GZIP}\" -9nf \"${installed}\" COMMAND_ERROR_IS_FATAL ANY)")
    string(APPEND installed .gz)
  endif()
  install(CODE "${code}
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${destination}\" TYPE FILE FILES \"${installed}\")")
endfunction()

zel_install_for_prefix(${zel_pkg_dir}/${ZELVINE_APP_ID}.desktop.in ${CMAKE_INSTALL_DATADIR}/applications)
zel_install_for_prefix(${zel_pkg_dir}/zelvine.6.in ${CMAKE_INSTALL_MANDIR}/man6 GZIP)

# The package. The binary is stripped; Depends is what dpkg-shlibdeps finds
# the binary linked against, plus the font the table and the names are drawn in.
set(CPACK_PACKAGE_NAME zelvine)
set(CPACK_PACKAGE_VENDOR "${ZELVINE_DEVELOPER}")
set(CPACK_PACKAGE_CONTACT "${ZELVINE_CONTACT}")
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
