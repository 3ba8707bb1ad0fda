# The settings store on QSettings and the system colours it needs for defaults.
add_library(zelsettings STATIC
  ${CMAKE_CURRENT_LIST_DIR}/QtSettingsStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SystemColors.cpp)
set_target_properties(zelsettings PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_link_libraries(zelsettings PUBLIC zelengine Qt6::Core Qt6::Gui)
