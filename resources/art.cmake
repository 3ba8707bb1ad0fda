# The pictures: a generator drawn with QPainter runs at build time and its
# PNGs are embedded in zelart, which also offers the loader.
set(artgen_sources ArtGenerator.cpp ArtShapes.cpp Masks.cpp Faces.cpp Backs.cpp Icons.cpp)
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
set(zel_art_names 251 252 250 253 128 254 255 256 257)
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
foreach(size ${zel_art_icon_sizes})
  list(APPEND zel_art_names icon-${size})
endforeach()
# The pictures with words, once more in English.
list(APPEND zel_art_names en/311 en/253)

# One folder per scale: art/1x, art/1.25x, ..., each with the other
# languages' pictures in folders of their own (art/2x/en/311.png).
set(zel_art_dir ${CMAKE_CURRENT_BINARY_DIR}/art)
set(zel_art_all_files)
foreach(scale ${zel_art_scales})
  set(files ${zel_art_names})
  list(TRANSFORM files PREPEND ${zel_art_dir}/${scale}x/)
  list(TRANSFORM files APPEND .png)
  list(APPEND zel_art_all_files ${files})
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
# Stored as they are: PNG gains nothing from a second compression, and an
# uncompressed resource is read in place.
qt_add_resources(zelart zelart_images PREFIX /art BASE ${zel_art_dir} FILES ${zel_art_all_files}
                 OPTIONS --no-compress)

foreach(size ${zel_art_icon_sizes})
  install(FILES ${zel_art_dir}/1x/icon-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${ZELVINE_APP_ID}.png)
endforeach()
