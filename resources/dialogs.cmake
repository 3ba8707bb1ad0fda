# The dialog templates, read by the template builder in dialogs/.
add_library(zeldialogdata STATIC)
set_target_properties(zeldialogdata PROPERTIES AUTOMOC OFF AUTORCC OFF)
zel_embed_text(zeldialogdata dialogs/templates.txt kDialogTemplateData)
