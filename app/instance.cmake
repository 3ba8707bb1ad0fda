# One game per data folder: the lock and the local socket later starts ask
# the running game through.
add_library(zelinstance STATIC ${CMAKE_CURRENT_LIST_DIR}/SingleInstance.cpp)
target_include_directories(zelinstance PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(zelinstance PUBLIC Qt6::Core Qt6::Network)
