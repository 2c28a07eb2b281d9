# Everything that the game embeds, and its icon in the sizes that desktops ask for.

add_font(Hatten)
add_atlas(UI DENSITY 2 FONTS Hatten)
add_atlas(Other DENSITY 1)

add_movie(splash DENSITY 3)
add_movie(loading DENSITY 2)

add_icon(icon PARTS_FROM atlases/UI THEME_NAME quorvane THEME_SIZES 48 64 128 256 512)

add_layer_file(collect.xml)
add_layer_file(court.xml)
add_layer_file(keeper.xml)

# Loudness in LUFS. What is heard many times a minute, or is shrill, sits a little lower.
set(music -16)
set(effect -12)
set(light_effect -15)

#         source                        seconds  loudness
add_sound(music/dawn.abc                20       ${music}        loop)
add_sound(music/day.abc                 40       ${music}        loop)
add_sound(music/heartbeat.sox           1        ${music}        loop)
add_sound(music/night.abc               40       ${music}        loop)
add_sound(music/purple.abc              40       ${music}        loop)
add_sound(effects/absorb.sox            0.42     ${effect}       once)
add_sound(effects/blast.sox             0.35     ${effect}       once)
add_sound(effects/boss-defeated.sox     2        ${effect}       once)
add_sound(effects/boss-hit.sox          0.3      ${effect}       once)
add_sound(effects/bounce.sox            0.17     ${light_effect} once)
add_sound(effects/charge.sox            2        ${light_effect} loop)
add_sound(effects/click.sox             0.06     ${light_effect} once)
add_sound(effects/dash.sox              0.27     ${light_effect} once)
add_sound(effects/final-whistle.sox     1.45     ${effect}       once)
add_sound(effects/footstep.sox          0.17     ${light_effect} once)
add_sound(effects/hint.abc              1.3      ${effect}       once)
add_sound(effects/jump.sox              0.21     ${light_effect} once)
add_sound(effects/keeper-hurt.sox       0.48     ${effect}       once)
add_sound(effects/leap.sox              0.32     ${light_effect} once)
add_sound(effects/net.sox               0.36     ${effect}       once)
add_sound(effects/pop.sox               0.09     ${light_effect} once)
add_sound(effects/power-up.abc          1.5      ${effect}       once)
add_sound(effects/power-up-further.abc  2        ${effect}       once)
add_sound(effects/preview.sox           0.16     ${effect}       once)
add_sound(effects/summary.abc           4.4      ${effect}       once)
add_sound(effects/thunder.sox           2.8      ${effect}       once)
add_sound(effects/whistle.sox           0.48     ${effect}       once)
