/*
 * Lays out named regions on the interface plane and fills them with dimmers, message buttons and
 * step buttons, then prepares the pictures. The regions must be merged into the designer first,
 * because the controls are placed by region name. Pictures are only created here and belong to no
 * region, since a step hands its picture to a button as an icon. The animated ones are attached to
 * the clock that the caller passes in.
 */
#include "quorvane/game/modes/TutorialOverlay.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/managers/fonts/FontsManager.h"
#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/game/planes/InterfacePlane.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/animation/FrameClip.h"
#include "quorvane/FrameResource.h"
#include "quorvane/desk/theme/Controls.h"

namespace quorvane {

namespace {

constexpr double DIM_ALPHA = 0.5;
constexpr double STEP_PICTURE_SCALE = 0.75;
constexpr double STEP_PICTURE_FPS = 6;
constexpr double STEP_ICON_SCALE = 0.6;
constexpr double STEP_BUTTON_HEIGHT = 50;

/// The regions overlap, so each set comes from a layout of its own.
void addTutorialRegions(morvik::GUIDesigner& designer) {
    using Designer = morvik::GUIDesigner;
    // The rows scale with the stage. At a height of 1000 the message gets 300 below a gap of 50,
    // the dash halves get 500 and the top dimmer 400, while the side dimmers run the full height.
    const double height = platform::currentStage().stageHeight();
    const std::vector<std::vector<morvik::LayoutRow>> layouts{
        {{morvik::SHARED_SIZE}, {STEP_BUTTON_HEIGHT, {{"prev"}, {"next"}}}},
        {{0.05 * height}, Designer::buildEmptyRow(0.3 * height, "message")},
        {{0.5 * height, {{"leftDash"}, {"rightDash"}}}},
        {{height, {{"leftQuad"}, {"rightQuad"}}}},
        {Designer::buildEmptyRow(0.4 * height, "topQuad")},
    };
    // Merging adds one layout's regions at a time. In a single layout these rows would be stacked
    // under each other and could not overlap.
    for (const auto& rows : layouts) {
        designer.merge(Designer::createScreenGUI().buildStructure(rows));
    }
}

TutorialOverlay::QuadPtr addDimmer(morvik::InterfacePlane& plane, std::string_view region) {
    return plane.addGUIChild(morvik::GUIUtil::createQuad(platform::BLACK, DIM_ALPHA), region);
}

TutorialOverlay::ButtonPtr addMessageButton(morvik::InterfacePlane& plane, std::string_view region) {
    // The label starts as a single space and the icon as null, as both are filled in by the step
    // that uses the button. Wrapping lets a long message break over several lines below its
    // picture.
    auto button = morvik::GUIUtil::createGUIButton(nullptr, " ", morvik::DefaultTheme::TRANSPARENT_SKIN);
    button->addStyleName(morvik::FontsManager::NORMAL_TEXT_FORMAT);
    button->setIconPosition(platform::Side::Top);
    button->setWrapsLabel(true);
    return plane.addGUIChild(std::move(button), region);
}

TutorialOverlay::ButtonPtr addStepButton(morvik::InterfacePlane& plane, std::string_view label,
                                         std::string_view iconName, platform::Side iconSide) {
    auto button = morvik::GUIUtil::createGUIButton(uiIcon(iconName, STEP_ICON_SCALE), label,
                                                   morvik::DefaultTheme::TRANSPARENT_SKIN);
    button->setIconPosition(iconSide);
    // The side of the icon also picks the region. Next and Exit both have theirs on the right and
    // so share one place, which means that only one of them should be visible at a time.
    return plane.addGUIChild(std::move(button), iconSide == platform::Side::Left ? "prev" : "next", {}, true);
}

TutorialOverlay::Picture createAnimation(platform::AnimationClock& clock, std::vector<platform::TexturePtr> frames) {
    const auto clip = platform::create<platform::FrameClip>(std::move(frames), STEP_PICTURE_FPS);
    clip->setScale(STEP_PICTURE_SCALE);
    // The clip is driven by this clock, so it has to be attached to advance through its frames.
    clock.attach(*clip);
    return clip;
}

} // namespace

TutorialOverlay::TutorialOverlay(morvik::InterfacePlane& plane, platform::AnimationClock& clock) {
    addTutorialRegions(plane.designer());
    leftQuad = addDimmer(plane, "leftQuad");
    rightQuad = addDimmer(plane, "rightQuad");
    topQuad = addDimmer(plane, "topQuad");
    btnMessage = addMessageButton(plane, "message");
    btnLeftDash = addMessageButton(plane, "leftDash");
    btnRightDash = addMessageButton(plane, "rightDash");
    btnPrev = addStepButton(plane, "Prev", "prev", platform::Side::Left);
    btnNext = addStepButton(plane, "Next", "next", platform::Side::Right);
    btnExit = addStepButton(plane, "Exit", "cross", platform::Side::Right);

    const FrameResource& art = FrameResource::instance();
    // Repeating a texture holds it longer. At 6 frames a second one pass takes two thirds of a
    // second, and the second drawing is seen for a sixth of one.
    const std::vector tap{art.instructions_texture_tap_dA, art.instructions_texture_tap_dB,
                          art.instructions_texture_tap_dA, art.instructions_texture_tap_dA};
    // Two clips are made from the same frames because the left and right dash steps each put one
    // on a different button.
    mTap = createAnimation(clock, tap);
    mTap2 = createAnimation(clock, tap);
    // Each of the four drawings fills two frames, so it stays for a third of a second and a pass
    // takes about 1.33 seconds.
    mDrag = createAnimation(clock, {art.instructions_texture_drag_dA, art.instructions_texture_drag_dA,
                                    art.instructions_texture_drag_dB, art.instructions_texture_drag_dB,
                                    art.instructions_texture_drag_dC, art.instructions_texture_drag_dC,
                                    art.instructions_texture_drag_dD, art.instructions_texture_drag_dD});
    imgGoals = morvik::GUIUtil::createIcon(art.instructions_texture_conditions_goals, STEP_PICTURE_SCALE);
    // The last drawing is held for three of the five frames, which is half a second.
    mDmg = createAnimation(clock,
                           {art.instructions_texture_conditions_damageA, art.instructions_texture_conditions_damageB,
                            art.instructions_texture_conditions_damageC, art.instructions_texture_conditions_damageC,
                            art.instructions_texture_conditions_damageC});
}

} // namespace quorvane
