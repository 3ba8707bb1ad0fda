target_link_libraries(zeltable PUBLIC zelart)
