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

# Keep in step with artgen::GenerateAll, resources/ResourceIds.h and
# kBuiltScales (CardImages.h).
set(zel_art_scales 1 1.25 1.5 2 3)
set(zel_art_icon_sizes 16 22 24 32 48 64 128 256)
set(zel_art_names 251 252 250 253 254 255 256 257)
foreach(id RANGE 300 311)
  list(APPEND zel_art_names ${id})
endforeach()
foreach(id RANGE 401 452)
  list(APPEND zel_art_names ${id})
endforeach()
foreach(caption SPADE HEART DIAMOND CLUB)
  foreach(state U D F X)
    list(APPEND zel_art_names ${caption}${state})
  endforeach()
endforeach()
# The pictures with words, once more in English.
list(APPEND zel_art_names en/311 en/253)
set(zel_art_alpha_names 128)
foreach(size ${zel_art_icon_sizes})
  list(APPEND zel_art_alpha_names icon-${size})
endforeach()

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
