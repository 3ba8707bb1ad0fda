# The changelog (ZELVINE_CHANGELOG) is the one record of the releases. The
# top folder takes the version from it and the package carries it as it
# is; the AppStream metainfo gets its <releases> from it, the manual page
# its date and the copyright file its years. Read with dpkg's own parser,
# which also refuses a changelog Debian would not take.
find_program(ZEL_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)

# A field of the entry at offset (0 the newest); empty past the oldest.
function(zel_changelog_field offset field out)
  execute_process(COMMAND ${ZEL_DPKG_PARSECHANGELOG} -l ${ZELVINE_CHANGELOG} --offset ${offset} --count 1 -S ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A moment of the changelog (seconds since 1970) in the given format, in UTC.
function(zel_format_timestamp seconds format out)
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${seconds})
  string(TIMESTAMP value "${format}" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# An entry's changes as an AppStream list: each "  * " starts an item and
# the deeper lines after it go on with it.
function(zel_changes_as_list changes out)
  string(REGEX REPLACE "^\n?[^\n]*\n\\.\n" "" changes "${changes}")
  string(REGEX REPLACE "\n    +" " " changes "${changes}")
  string(REPLACE "&" "&amp;" changes "${changes}")
  string(REPLACE "<" "&lt;" changes "${changes}")
  string(REPLACE ">" "&gt;" changes "${changes}")
  string(REGEX REPLACE "^  \\* " "          <li>" changes "${changes}")
  string(REPLACE "\n  * " "</li>\n          <li>" changes "${changes}")
  set(${out} "        <ul>\n${changes}</li>\n        </ul>" PARENT_SCOPE)
endfunction()

set(ZELVINE_RELEASES "")
set(offset 0)
while(TRUE)
  zel_changelog_field(${offset} Version version)
  if(version STREQUAL "")
    break()
  endif()
  zel_changelog_field(${offset} Timestamp timestamp)
  zel_changelog_field(${offset} Changes changes)
  zel_format_timestamp(${timestamp} "%Y-%m-%d" date)
  zel_changes_as_list("${changes}" list)
  string(APPEND ZELVINE_RELEASES
         "    <release version=\"${version}\" date=\"${date}\">\n"
         "      <description>\n${list}\n      </description>\n    </release>\n")
  if(offset EQUAL 0)
    zel_format_timestamp(${timestamp} "%B %Y" ZELVINE_RELEASE_MONTH)
    zel_format_timestamp(${timestamp} "%Y" newest_year)
  endif()
  zel_format_timestamp(${timestamp} "%Y" oldest_year)
  math(EXPR offset "${offset} + 1")
endwhile()
string(STRIP "${ZELVINE_RELEASES}" ZELVINE_RELEASES)
if(NOT oldest_year STREQUAL newest_year)
  set(ZELVINE_COPYRIGHT_YEARS ${oldest_year}-${newest_year})
else()
  set(ZELVINE_COPYRIGHT_YEARS ${newest_year})
endif()
