# The build rules behind assets/CMakeLists.txt. Finished assets go to `asset_dir`, and what is made
# on the way to `work_dir`.
find_program(QUORVANE_RSVG_CONVERT rsvg-convert REQUIRED)
find_file(QUORVANE_TYPEFACE RobotoCondensed-Bold.ttf REQUIRED
    PATH_SUFFIXES share/fonts/truetype/roboto/unhinted
    DOC "The TrueType font that the bitmap font is baked from")
find_file(QUORVANE_SOUNDFONT MuseScore_General_Lite.sf3 REQUIRED
    PATH_SUFFIXES share/sounds/sf3
    DOC "The General MIDI soundfont that plays the scores")

set(render_sound "${CMAKE_CURRENT_LIST_DIR}/render-sound.sh")
set(source_dir "${CMAKE_CURRENT_SOURCE_DIR}")
set(work_dir "${PROJECT_BINARY_DIR}/asset-work")
file(GLOB_RECURSE shared_parts CONFIGURE_DEPENDS RELATIVE "${source_dir}" "_*.svg")

# Adds to `asset_names` in the scope that called the rule.
macro(publish)
    set(asset_names ${asset_names} ${ARGN} PARENT_SCOPE)
endmacro()

# Further arguments are the shared parts that the drawing may use, nearest first.
function(add_picture source density png)
    list(TRANSFORM ARGN PREPEND "${source_dir}/" OUTPUT_VARIABLE parts)
    add_custom_command(OUTPUT "${png}"
        COMMAND bake picture "${source_dir}/${source}" ${density} "${png}" ${parts}
        DEPENDS bake "${source}" ${parts}
        COMMENT "Drawing ${source}" VERBATIM)
endfunction()

# Sets `parts_in_reach` to the shared parts in a folder and in those above it, nearest first.
function(find_parts_in_reach folder)
    set(parts_in_reach "")
    while(folder)
        set(parts_here ${shared_parts})
        list(FILTER parts_here INCLUDE REGEX "^${folder}/_")
        list(APPEND parts_in_reach ${parts_here})
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
    return(PROPAGATE parts_in_reach)
endfunction()

# Rasterises every drawing below a folder, and sets `regions` to their names and `rasters` to their files.
function(add_pictures folder density)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${source_dir}" "${folder}/*.svg")
    list(FILTER files EXCLUDE REGEX "/_")

    set(regions "")
    set(rasters "")
    foreach(drawing IN LISTS files)
        cmake_path(GET drawing PARENT_PATH home)
        find_parts_in_reach("${home}")
        string(REGEX REPLACE "^${folder}/(.*)\\.svg$" "\\1" region "${drawing}")
        add_picture("${drawing}" ${density} "${work_dir}/${folder}/${region}.png" ${parts_in_reach})
        list(APPEND regions "${region}")
        list(APPEND rasters "${work_dir}/${folder}/${region}.png")
    endforeach()
    return(PROPAGATE regions rasters)
endfunction()

function(add_font name)
    add_custom_command(OUTPUT "${work_dir}/${name}.png" "${asset_dir}/${name}.xml" "${asset_dir}/${name}.ttf"
        COMMAND bake font "${source_dir}/fonts/${name}.xml" "${QUORVANE_TYPEFACE}"
            "${work_dir}/${name}.png" "${asset_dir}/${name}.xml"
        COMMAND "${CMAKE_COMMAND}" -E copy "${QUORVANE_TYPEFACE}" "${asset_dir}/${name}.ttf"
        DEPENDS bake "fonts/${name}.xml" "${QUORVANE_TYPEFACE}"
        COMMENT "Baking the font ${name}" VERBATIM)
    publish("${name}.xml" "${name}.ttf")
endfunction()

function(add_atlas name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" DENSITY FONTS)
    add_pictures("atlases/${name}" ${arg_DENSITY})
    list(TRANSFORM arg_FONTS REPLACE ".+" "${work_dir}/\\0.png" OUTPUT_VARIABLE font_sheets)
    add_custom_command(OUTPUT "${asset_dir}/${name}.png" "${asset_dir}/${name}.xml"
        COMMAND bake atlas "${source_dir}/atlases/${name}" "${work_dir}/atlases/${name}" ${arg_DENSITY}
            "${asset_dir}/${name}" ${regions} ${font_sheets}
        DEPENDS bake ${rasters} ${font_sheets}
        COMMENT "Packing the atlas ${name}" VERBATIM)
    publish("${name}.png" "${name}.xml")
endfunction()

function(add_movie name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" DENSITY "")
    add_pictures("movies/${name}" ${arg_DENSITY})
    add_custom_command(OUTPUT "${asset_dir}/${name}.movie"
        COMMAND bake movie "${source_dir}/movies/${name}" "${work_dir}/movies/${name}" ${arg_DENSITY}
            "${asset_dir}/${name}.movie" ${regions}
        DEPENDS bake "movies/${name}/movie.xml" ${rasters}
        COMMENT "Building the movie ${name}" VERBATIM)
    publish("${name}.movie")
endfunction()

function(add_layer_file name)
    add_custom_command(OUTPUT "${asset_dir}/${name}"
        COMMAND bake xml "${source_dir}/layers/${name}" "${asset_dir}/${name}"
        DEPENDS bake "layers/${name}"
        COMMENT "Checking layers/${name}" VERBATIM)
    publish("${name}")
endfunction()

# `playback` is "loop" or "once". The measured figures are left in sounds/<name>.txt under `work_dir`.
function(add_sound source seconds loudness playback)
    cmake_path(GET source STEM name)
    add_custom_command(OUTPUT "${asset_dir}/sounds/${name}.ogg" "${work_dir}/sounds/${name}.txt"
        COMMAND "${render_sound}" $<TARGET_FILE:bake> "${QUORVANE_SOUNDFONT}" "${source_dir}/${source}"
            "${asset_dir}/sounds/${name}.ogg" "${work_dir}/sounds/${name}.txt" ${seconds} ${loudness} ${playback}
        DEPENDS bake "${render_sound}" "${source}" "${QUORVANE_SOUNDFONT}"
        COMMENT "Rendering ${source}" VERBATIM)
    publish("sounds/${name}.ogg")
endfunction()

# The game embeds the icon at its own density. The desktop's copies, `THEME_SIZES` pixels square, go to
# icons/<size>x<size>/apps/<THEME_NAME>.png, laid out as in an icon theme, and are made by the target quorvane_icons.
function(add_icon name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PARTS_FROM;THEME_NAME" THEME_SIZES)
    find_parts_in_reach("${arg_PARTS_FROM}")
    add_picture("${name}.svg" 1 "${asset_dir}/${name}.png" ${parts_in_reach})
    publish("${name}.png")

    list(TRANSFORM parts_in_reach PREPEND "${source_dir}/" OUTPUT_VARIABLE parts)
    set(theme_icons "")
    foreach(size IN LISTS arg_THEME_SIZES)
        set(png "${asset_dir}/icons/${size}x${size}/apps/${arg_THEME_NAME}.png")
        add_custom_command(OUTPUT "${png}"
            COMMAND bake icon "${source_dir}/${name}.svg" ${size} "${png}" ${parts}
            DEPENDS bake "${name}.svg" ${parts}
            COMMENT "Drawing ${name}.svg at ${size} pixels" VERBATIM)
        list(APPEND theme_icons "${png}")
    endforeach()
    add_custom_target(quorvane_icons ALL DEPENDS ${theme_icons})
endfunction()
