/*
 * Gives the game's art names that the compiler can check: text constants for colliders and
 * anchors, and texture fields for pictures. The constants and the layer file methods are static
 * and need no manager, while the textures exist only in an object, which `instance` in the base
 * builds on its first call. Building it runs `find` for the fields in the order of their
 * declaration, so the manager must be set by then. The fields are const and keep what that one
 * lookup gave, even if the manager is replaced later.
 */
#pragma once

#include "quorvane/ArtIndex.h"

#include <string_view>

namespace quorvane {

/// The index of the game's art, and of its layer files.
class FrameResource : public ArtIndex<FrameResource> {
public:
    // The embedded layer files, for a `morvik::FrameParser` to read.
    static std::string_view collectXML();
    // Static and apart from the texture lookup, so reading a layer file does not build the index.
    static std::string_view courtXML();
    static std::string_view keeperXML();

    // The names mirror those in the art files.
    static constexpr std::string_view collect_collider_dmg = "dmg";
    // The collider and the anchor say "football" while a picture folder below says "ball", so do
    // not derive one name from the other.
    static constexpr std::string_view collect_collider_football = "football";
    // A hyphen cannot stand in a C++ name and turns into an underscore there. The text keeps it,
    // since a search by name has to match "football-center" exactly.
    static constexpr std::string_view collect_anchor_football_center = "football-center";

    // These constants are only text: a mistyped value still compiles, and nothing in this class
    // compares it with the layer file.
    static constexpr std::string_view court_collider_out3 = "out3";
    static constexpr std::string_view court_collider_out2 = "out2";
    static constexpr std::string_view court_collider_out1 = "out1";
    // The word stands twice because the layer itself is called "collider": the first is the kind,
    // the second the name.
    static constexpr std::string_view court_collider_collider = "collider";
    // The first of the four has no number. A loop that joins "body" and a number from 1 to 4 would
    // ask for "body1" and miss this one.
    static constexpr std::string_view court_collider_body = "body";
    static constexpr std::string_view court_collider_body2 = "body2";
    static constexpr std::string_view court_collider_body3 = "body3";
    static constexpr std::string_view court_collider_body4 = "body4";
    // The numbers 1 to 3 exist for both "r" and "l". "court-middle" and "court-center" are two
    // separate names, not two spellings of one.
    static constexpr std::string_view court_anchor_court_r3 = "court-r3";
    static constexpr std::string_view court_anchor_court_r2 = "court-r2";
    static constexpr std::string_view court_anchor_court_r1 = "court-r1";
    static constexpr std::string_view court_anchor_court_l3 = "court-l3";
    static constexpr std::string_view court_anchor_court_l2 = "court-l2";
    static constexpr std::string_view court_anchor_court_l1 = "court-l1";
    static constexpr std::string_view court_anchor_court_middle = "court-middle";
    static constexpr std::string_view court_anchor_court_center = "court-center";
    // Capitals count: "cage-topOut" and "cage-topout" are different texts to a `string_view`.
    static constexpr std::string_view court_anchor_cage_topOut = "cage-topOut";
    static constexpr std::string_view court_anchor_cage_rightOut = "cage-rightOut";
    static constexpr std::string_view court_anchor_cage_leftOut = "cage-leftOut";
    static constexpr std::string_view court_anchor_cage_back = "cage-back";
    static constexpr std::string_view court_anchor_cage_center = "cage-center";
    static constexpr std::string_view court_anchor_zenthra_enemy = "zenthra-enemy";
    static constexpr std::string_view court_anchor_zenthra_middle = "zenthra-middle";
    static constexpr std::string_view court_anchor_zenthra_fight = "zenthra-fight";
    static constexpr std::string_view court_anchor_zenthra_player = "zenthra-player";

    // Only the name is offered here; the class has no method that returns a layer file for the
    // instructions.
    static constexpr std::string_view instructions_anchor_target_center = "target-center";

    // As with "body" above, the plain name comes without a number and the next one with a 2.
    static constexpr std::string_view keeper_collider_jump2 = "jump2";
    static constexpr std::string_view keeper_collider_jump = "jump";
    static constexpr std::string_view keeper_collider_stand2 = "stand2";
    static constexpr std::string_view keeper_collider_stand = "stand";
    static constexpr std::string_view keeper_collider_grumo = "grumo";
    static constexpr std::string_view keeper_anchor_keeper_center = "keeper-center";

    // The field name spells the path: `bgobjects_texture_cloud_cloudA` is the file
    // "bgobjects.psd", the folder "cloud" and the layer "cloudA". The compiler does not compare
    // the two, so change both together. A path that no atlas holds leaves the field empty and
    // throws nothing, so a wrong path shows only where the texture is used.
    const platform::TexturePtr bgobjects_texture_cloud_cloudA = find("bgobjects.psd/cloud/cloudA");
    const platform::TexturePtr bgobjects_texture_cloud_cloudB = find("bgobjects.psd/cloud/cloudB");
    const platform::TexturePtr bgobjects_texture_cloud_cloudC = find("bgobjects.psd/cloud/cloudC");

    const platform::TexturePtr collect_texture_ball_ani1 = find("collect.psd/ball/ani1");
    const platform::TexturePtr collect_texture_ball_ani2 = find("collect.psd/ball/ani2");
    const platform::TexturePtr collect_texture_ball_ani3 = find("collect.psd/ball/ani3");
    const platform::TexturePtr collect_texture_ball_shadow = find("collect.psd/ball/shadow");

    // One `ani` picture is listed here, against three for the ball, so code that steps through
    // them needs a count for each folder.
    const platform::TexturePtr collect_texture_dmg_ani1 = find("collect.psd/dmg/ani1");
    const platform::TexturePtr collect_texture_dmg_shadow = find("collect.psd/dmg/shadow");

    // No shadow is listed for this folder, unlike the others from the same file.
    const platform::TexturePtr collect_texture_sollum_ani1 = find("collect.psd/sollum/ani1");

    const platform::TexturePtr collect_texture_lumorb_ani1 = find("collect.psd/lumorb/ani1");
    const platform::TexturePtr collect_texture_lumorb_shadow = find("collect.psd/lumorb/shadow");

    const platform::TexturePtr collect_texture_heal_ani1 = find("collect.psd/heal/ani1");
    const platform::TexturePtr collect_texture_heal_shadow = find("collect.psd/heal/shadow");

    const platform::TexturePtr court_texture_top_sollumbomo = find("court.psd/top/sollumbomo");
    const platform::TexturePtr court_texture_top_right = find("court.psd/top/right");
    const platform::TexturePtr court_texture_top_left = find("court.psd/top/left");

    // `court_collider_body` is a text and this is a picture; the kind in the middle of the name
    // keeps the two apart.
    const platform::TexturePtr court_texture_cage_body = find("court.psd/cage/body");
    const platform::TexturePtr court_texture_cage_shadow = find("court.psd/cage/shadow");

    const platform::TexturePtr court_texture_middle_zenthraTopWin = find("court.psd/middle/zenthraTopWin");
    const platform::TexturePtr court_texture_middle_zenthraBottomWin = find("court.psd/middle/zenthraBottomWin");
    const platform::TexturePtr court_texture_middle_zenthraFight1 = find("court.psd/middle/zenthraFight1");
    const platform::TexturePtr court_texture_middle_zenthraFight2 = find("court.psd/middle/zenthraFight2");
    const platform::TexturePtr court_texture_middle_zenthraTop = find("court.psd/middle/zenthraTop");
    const platform::TexturePtr court_texture_middle_zenthraBottom = find("court.psd/middle/zenthraBottom");
    const platform::TexturePtr court_texture_middle_zenthraTopCircle = find("court.psd/middle/zenthraTopCircle");
    const platform::TexturePtr court_texture_middle_zenthraBottomCircle = find("court.psd/middle/zenthraBottomCircle");
    const platform::TexturePtr court_texture_middle_zenthraShadow = find("court.psd/middle/zenthraShadow");

    const platform::TexturePtr court_texture_court_light = find("court.psd/court/light");
    const platform::TexturePtr court_texture_court_main = find("court.psd/court/main");
    const platform::TexturePtr court_texture_court_fg = find("court.psd/court/fg");
    const platform::TexturePtr court_texture_court_oblivar = find("court.psd/court/oblivar");
    const platform::TexturePtr court_texture_court_spotlights = find("court.psd/court/spotlights");
    const platform::TexturePtr court_texture_court_bg = find("court.psd/court/bg");

    // Looked up like its neighbours: whatever the layer's name says, the field itself is empty
    // only when no atlas holds the picture.
    const platform::TexturePtr court_texture_misc_empty = find("court.psd/misc/empty");

    const platform::TexturePtr effects_texture_effect_dust = find("effects.psd/effect/dust");
    const platform::TexturePtr effects_texture_effect_star = find("effects.psd/effect/star");
    const platform::TexturePtr effects_texture_effect_circle = find("effects.psd/effect/circle");
    const platform::TexturePtr effects_texture_effect_rect = find("effects.psd/effect/rect");

    // `dA` and `dB` return in the "drag" folder below, so the folder must stay part of the field
    // name.
    const platform::TexturePtr instructions_texture_tap_dA = find("instructions.psd/tap/dA");
    const platform::TexturePtr instructions_texture_tap_dB = find("instructions.psd/tap/dB");
    const platform::TexturePtr instructions_texture_tap_targetA = find("instructions.psd/tap/targetA");
    const platform::TexturePtr instructions_texture_tap_targetB = find("instructions.psd/tap/targetB");
    const platform::TexturePtr instructions_texture_tap_targetC = find("instructions.psd/tap/targetC");

    const platform::TexturePtr instructions_texture_drag_dA = find("instructions.psd/drag/dA");
    const platform::TexturePtr instructions_texture_drag_dB = find("instructions.psd/drag/dB");
    const platform::TexturePtr instructions_texture_drag_dC = find("instructions.psd/drag/dC");
    const platform::TexturePtr instructions_texture_drag_dD = find("instructions.psd/drag/dD");

    const platform::TexturePtr instructions_texture_conditions_goals = find("instructions.psd/conditions/goals");
    const platform::TexturePtr instructions_texture_conditions_damageA = find("instructions.psd/conditions/damageA");
    const platform::TexturePtr instructions_texture_conditions_damageB = find("instructions.psd/conditions/damageB");
    const platform::TexturePtr instructions_texture_conditions_damageC = find("instructions.psd/conditions/damageC");

    // Resolved separately from `court_texture_misc_empty`, because the file is part of the path;
    // one can be missing while the other is there.
    const platform::TexturePtr instructions_texture_misc_empty = find("instructions.psd/misc/empty");

    const platform::TexturePtr keeper_texture_keeper_arrowCross = find("keeper.psd/keeper/arrowCross");
    const platform::TexturePtr keeper_texture_keeper_arrowMax = find("keeper.psd/keeper/arrowMax");
    const platform::TexturePtr keeper_texture_keeper_rightArrow = find("keeper.psd/keeper/rightArrow");
    const platform::TexturePtr keeper_texture_keeper_leftArrow = find("keeper.psd/keeper/leftArrow");
    const platform::TexturePtr keeper_texture_keeper_arrow = find("keeper.psd/keeper/arrow");
    // There are colliders "jump" and "jump2", but a single picture of that name, so the two lists
    // do not match one to one.
    const platform::TexturePtr keeper_texture_keeper_jump = find("keeper.psd/keeper/jump");
    const platform::TexturePtr keeper_texture_keeper_auraC = find("keeper.psd/keeper/auraC");
    const platform::TexturePtr keeper_texture_keeper_headC = find("keeper.psd/keeper/headC");
    const platform::TexturePtr keeper_texture_keeper_auraB = find("keeper.psd/keeper/auraB");
    const platform::TexturePtr keeper_texture_keeper_headB = find("keeper.psd/keeper/headB");
    const platform::TexturePtr keeper_texture_keeper_headA = find("keeper.psd/keeper/headA");
    const platform::TexturePtr keeper_texture_keeper_clothB = find("keeper.psd/keeper/clothB");
    const platform::TexturePtr keeper_texture_keeper_clothA = find("keeper.psd/keeper/clothA");
    const platform::TexturePtr keeper_texture_keeper_trou = find("keeper.psd/keeper/trou");
    const platform::TexturePtr keeper_texture_keeper_stand = find("keeper.psd/keeper/stand");
    // The same file has another shadow in its "enemy" folder; only the folder tells the two fields
    // apart.
    const platform::TexturePtr keeper_texture_keeper_shadow = find("keeper.psd/keeper/shadow");

    const platform::TexturePtr keeper_texture_enemy_hidden = find("keeper.psd/enemy/hidden");
    const platform::TexturePtr keeper_texture_enemy_zarnok = find("keeper.psd/enemy/zarnok");
    const platform::TexturePtr keeper_texture_enemy_vexil = find("keeper.psd/enemy/vexil");
    const platform::TexturePtr keeper_texture_enemy_grumo = find("keeper.psd/enemy/grumo");
    // Should a lookup throw, here or in a field above, the half-built object is dropped and
    // `instance` stores nothing, so its next call starts again from the first field.
    const platform::TexturePtr keeper_texture_enemy_shadow = find("keeper.psd/enemy/shadow");
};

} // namespace quorvane
