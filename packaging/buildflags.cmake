# Release builds are built as Debian builds its packages: with the compile
# and link flags of dpkg-buildflags, every hardening feature on (fortified
# functions, stack protector, read-only relocations bound at start, PIE),
# so that the package made from such a build is hardened like any other.
# The build type keeps choosing the optimisation and the debug information.
# A sanitizer build goes without: fortified functions hide calls from the
# sanitizers.
option(ZELVINE_DEBIAN_BUILDFLAGS "Build the release types with Debian's flags (dpkg-buildflags)" ON)
if(NOT ZELVINE_DEBIAN_BUILDFLAGS OR ZELVINE_SANITIZE)
  return()
endif()

find_program(ZEL_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
# Run from the source folder, whose path the flags then map to "." in the
# debug information and in __FILE__.
function(zel_debian_flags kind out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${ZEL_DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g)$")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

zel_debian_flags(CPPFLAGS zel_cppflags)
zel_debian_flags(CXXFLAGS zel_cxxflags)
zel_debian_flags(LDFLAGS zel_ldflags)
set(zel_release "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${zel_release}:${zel_cppflags};${zel_cxxflags}>")
add_link_options("$<${zel_release}:${zel_ldflags}>")

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
