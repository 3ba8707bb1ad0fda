# The status bar's texts as the game goes: plain C++, tested without a window.
zel_plain_library(zelstatus ${CMAKE_CURRENT_LIST_DIR}/StatusPanes.cpp)
target_link_libraries(zelstatus PUBLIC zelengine zelstrings)
