# The pictures: a generator drawn with QPainter runs at build time and its
# pictures are embedded in zelart, which also offers the loader: the opaque
# ones as their pixels, ready to paint, the icons and the toolbar strip,
# which have an alpha channel, as PNG.
set(artgen_sources ArtGenerator.cpp ArtShapes.cpp Masks.cpp Faces.cpp Backs.cpp Icons.cpp PixelFile.cpp)
list(TRANSFORM artgen_sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/art/)
add_library(zelartgen STATIC ${artgen_sources})
set_target_properties(zelartgen PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_include_directories(zelartgen PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/art PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(zelartgen PUBLIC Qt6::Gui)

add_executable(zelvine-artgen ${CMAKE_CURRENT_SOURCE_DIR}/art/main.cpp)
set_target_properties(zelvine-artgen PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_link_libraries(zelvine-artgen PRIVATE zelartgen)

# The files the generator writes, from the names of the pictures where they
# are defined (art/PictureIds.h, the toolbar strip's IDR_MAINFRAME, the icon
# sizes of art/ArtGenerator.h). Keep the scales in step with kBuiltScales
# (CardImages.h).
set(zel_art_scales 1 1.25 1.5 2 3)

# Sets a variable for each "constexpr int NAME = N;" of the header whose
# name matches the pattern.
function(zel_read_numbers header pattern)
  file(STRINGS ${header} lines REGEX "^constexpr int ${pattern} = [0-9]+;")
  foreach(line ${lines})
    string(REGEX REPLACE "^constexpr int ([A-Za-z_]+) = ([0-9]+);.*" "\\1" name "${line}")
    string(REGEX REPLACE "^constexpr int ([A-Za-z_]+) = ([0-9]+);.*" "\\2" value "${line}")
    set(${name} ${value} PARENT_SCOPE)
  endforeach()
endfunction()
# The items of "inline constexpr <type> NAME[] = {a, b, ...};" in the header,
# quotes taken off.
function(zel_read_list header name out)
  file(STRINGS ${header} line REGEX "${name}\\[\\] = {[^}]*}")
  if(NOT line)
    message(FATAL_ERROR "${header} does not define ${name}")
  endif()
  string(REGEX MATCH "{[^}]*}" items "${line}")
  string(REGEX REPLACE "[{}]" "" items "${items}")
  string(REGEX REPLACE "[\"' ]" "" items "${items}")
  string(REPLACE "," ";" items "${items}")
  set(${out} ${items} PARENT_SCOPE)
endfunction()

set(zel_picture_ids ${CMAKE_CURRENT_SOURCE_DIR}/art/PictureIds.h)
zel_read_numbers(${zel_picture_ids} "[A-Za-z_]+")
zel_read_numbers(${CMAKE_CURRENT_SOURCE_DIR}/ResourceIds.h IDR_MAINFRAME)
zel_read_list(${zel_picture_ids} kSuitButtonCaptions zel_art_captions)
zel_read_list(${zel_picture_ids} kSuitButtonStates zel_art_states)
zel_read_list(${zel_picture_ids} kOtherLanguages zel_art_languages)
zel_read_list(${zel_picture_ids} kPicturesWithWords zel_art_with_words)
zel_read_list(${CMAKE_CURRENT_SOURCE_DIR}/art/ArtGenerator.h kIconSizes zel_art_icon_sizes)
math(EXPR IDB_PLACEHOLDER_BACK "${IDB_FIRST_BACK} + ${kCustomBackId}")
math(EXPR zel_last_suit_icon "${IDB_FIRST_SUIT_ICON} + 3")
math(EXPR zel_last_face "${kFirstFaceId} + ${kFaceCount} - 1")

set(zel_art_names ${IDB_HOLE_MASK} ${IDB_SHAPE_MASK} ${IDB_CHECK_MARK} ${IDB_LOGO})
foreach(first_last IN ITEMS "${IDB_FIRST_SUIT_ICON};${zel_last_suit_icon}" "${IDB_FIRST_BACK};${IDB_PLACEHOLDER_BACK}"
                            "${kFirstFaceId};${zel_last_face}")
  list(GET first_last 0 first)
  list(GET first_last 1 last)
  foreach(id RANGE ${first} ${last})
    list(APPEND zel_art_names ${id})
  endforeach()
endforeach()
foreach(caption ${zel_art_captions})
  foreach(state ${zel_art_states})
    list(APPEND zel_art_names ${caption}${state})
  endforeach()
endforeach()
# The pictures with words, once more in each other language.
foreach(language ${zel_art_languages})
  foreach(id ${zel_art_with_words})
    list(APPEND zel_art_names ${language}/${${id}})
  endforeach()
endforeach()
set(zel_art_alpha_names ${IDR_MAINFRAME})
foreach(size ${zel_art_icon_sizes})
  list(APPEND zel_art_alpha_names icon-${size})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zel_picture_ids}
             ${CMAKE_CURRENT_SOURCE_DIR}/ResourceIds.h ${CMAKE_CURRENT_SOURCE_DIR}/art/ArtGenerator.h)

# One folder per scale: art/1x, art/1.25x, ..., each with the other
# languages' pictures in folders of their own (art/2x/en/311.pixels).
set(zel_art_dir ${CMAKE_CURRENT_BINARY_DIR}/art)
set(zel_art_pixel_files)
set(zel_art_png_files)
foreach(scale ${zel_art_scales})
  set(pixels ${zel_art_names})
  list(TRANSFORM pixels PREPEND ${zel_art_dir}/${scale}x/)
  list(TRANSFORM pixels APPEND .pixels)
  set(pngs ${zel_art_alpha_names})
  list(TRANSFORM pngs PREPEND ${zel_art_dir}/${scale}x/)
  list(TRANSFORM pngs APPEND .png)
  list(APPEND zel_art_pixel_files ${pixels})
  list(APPEND zel_art_png_files ${pngs})
  set(files ${pixels} ${pngs})
  # Leak checking is for the tests; fontconfig's caches would fail the build.
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:zelvine-artgen> ${zel_art_dir}/${scale}x ${scale}
    DEPENDS zelvine-artgen
    COMMENT "Drawing the card art at scale ${scale}"
    VERBATIM)
endforeach()

# Scales that are not built are drawn by the generator when first needed.
add_library(zelart STATIC ${CMAKE_CURRENT_SOURCE_DIR}/art/CardImages.cpp)
set_target_properties(zelart PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_include_directories(zelart PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zelart PUBLIC zeli18n Qt6::Gui PRIVATE zelartgen)
# The pixels are packed by rcc (zstd where Qt has it): the art's flat
# colours shrink them from 37 MB to 1.1 MB, which keeps the program and the
# source rcc writes small. A picture is unpacked when first painted, a few
# of them at start-up: the first table's at scale 2 take 0.25 ms, where
# zlib would take 1.4 ms and PNG 2.7 ms. One that would not shrink is
# stored as it is and read where it lies. PNG gains nothing from a second
# compression.
qt_add_resources(zelart zelart_pixels PREFIX /art BASE ${zel_art_dir} FILES ${zel_art_pixel_files})
qt_add_resources(zelart zelart_images PREFIX /art BASE ${zel_art_dir} FILES ${zel_art_png_files}
                 OPTIONS --no-compress)

foreach(size ${zel_art_icon_sizes})
  install(FILES ${zel_art_dir}/1x/icon-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${ZELVINE_APP_ID}.png)
endforeach()
