target_link_libraries(zeltable PUBLIC zelart)
# The card-back chooser is built from its template by the dialogs' builder.
target_link_libraries(zeltable PUBLIC zeldialogs)
