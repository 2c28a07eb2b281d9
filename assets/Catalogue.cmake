# Everything that the game embeds.

add_font(Hatten)
add_atlas(UI DENSITY 2 FONTS Hatten)
add_atlas(Other DENSITY 1)

file(GLOB icons CONFIGURE_DEPENDS icon.svg)
if(icons)
    add_icon(icon PARTS_FROM atlases/UI)
endif()

file(GLOB layer_files CONFIGURE_DEPENDS RELATIVE "${source_dir}/layers" layers/*.xml)
foreach(layer_file IN LISTS layer_files)
    add_layer_file(${layer_file})
endforeach()
