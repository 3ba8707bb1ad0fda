# The menu bar and key table of resource 128, read by app/MenuBuilder.
add_library(zelmenu STATIC)
set_target_properties(zelmenu PROPERTIES AUTOMOC OFF AUTORCC OFF)
zel_embed_text(zelmenu menu.txt kMenuData)
