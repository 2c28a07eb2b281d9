/*
 * Builds the HUD's texts and buttons on the interface plane and ties them to the scoreboard. The
 * constructor places each one by a region name that createDesigner has laid out. bindValues is a
 * separate, later step, because the gain and combo texts are worded by the script. After that,
 * binders carry new values into the texts, while the game calls in for what is not a value: which
 * counter shows, bounces and scene changes.
 */
#include "quorvane/game/director/hud/Hud.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/managers/fonts/ColorTextFormat.h"
#include "morvik/game/planes/InterfacePlane.h"
#include "morvik/game/properties/binders/TextBinder.h"
#include "platform/core/Callback.h"
#include "platform/kit/buttons/ToggleButton.h"
#include "platform/kit/text/TextRenderer.h"
#include "platform/tween/Tween.h"
#include "quorvane/data/Positions.h"
#include "quorvane/desk/theme/Controls.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/game/director/Scoreboard.h"

#include <algorithm>

namespace quorvane {

namespace {

constexpr double HUD_MARGIN = 3;
constexpr double HUD_ICON_SCALE = 0.6;
constexpr double COUNTDOWN_Y = 20;
constexpr double BOUNCE_DURATION = 0.3;
constexpr platform::Color DEBT_COLOR = 0xFF0000;

morvik::RegionNames topRow() {
    return {"record", "vol", "pause"};
}

// Starts from the displaced, stretched pose and settles to rest, so each bounce begins alike
// wherever the text stood before.
void bounceText(platform::TextRenderer& text, double height = 5, double stretch = 1.2) {
    platform::Tween::fromTo(text, BOUNCE_DURATION, {{"pivotY", height}, {"scaleY", stretch}},
                            {{"pivotY", 0}, {"scaleY", 1}});
}

} // namespace

morvik::GUIDesigner Hud::createDesigner() {
    constexpr std::string_view SPACE = morvik::GUIDesigner::SPACE;
    // A positive OFFSETX widens the side margins, and a negative one is ignored: 20 gives 23,
    // while -20 gives 3.
    const double side = HUD_MARGIN + std::max(0.0, positions().OFFSETX);
    morvik::GUIDesigner designer = morvik::GUIDesigner::createScreenGUI(side, HUD_MARGIN, side, HUD_MARGIN);
    // The constructor, both reveal bars and the message banner look regions up by these names, so
    // a renamed region must be renamed there too.
    designer.buildStructure({
        {50, {{"record"}, {"vol", 50}, {"pause", 50}}},
        {20},
        {30, {{SPACE, 10}, {"gain"}, {SPACE, 10}}},
        {10},
        morvik::GUIDesigner::buildEmptyRow(40, "title"),
        morvik::GUIDesigner::buildEmptyRow(27, "msg"),
        {50},
        morvik::GUIDesigner::buildEmptyRow(27, "ready"),
    });
    return designer;
}

// addText already uses _plane while the members are being initialised, so _plane must stay
// declared ahead of the texts in the class.
Hud::Hud(BaseScript& script, Scoreboard& scoreboard)
    : _script(script), _scoreboard(scoreboard), _plane(**BaseScript::PLANE_UI),
      _comboText(addText(BaseScript::FONTS_COMBO, "gain")), _countdownText(addText(BaseScript::FONTS_MSG, topRow())),
      _message(_plane), _topBar(_plane, topRow()), _gainBar(_plane, "gain") {
    _countdownText->setY(COUNTDOWN_Y);
    // All counters share the "gain" region. The array is as long as the value of HudCounter::None,
    // so None must stay the last enumerator.
    for (Text& text : _counterTexts) {
        text = addText(BaseScript::FONTS_COUNTER, "gain");
    }
    addButtons();
    addReadyButton();
}

Hud::Text Hud::addText(std::string_view style, const morvik::RegionNames& place) {
    return _plane.addGUIChild(morvik::GUIUtil::createGUIRenderer(" ", style), place);
}

void Hud::addButtons() {
    _plane.addGUIChild(createIconButton("pause", HUD_ICON_SCALE, {&_script, &BaseScript::pasueHandler}), "pause", {},
                       true);
    _plane.addGUIChild(createMuteToggle(HUD_ICON_SCALE), "vol", {}, true);
}

void Hud::addReadyButton() {
    _readyButton = _plane.addChild(morvik::GUIUtil::createGUIButton(nullptr, "START"));
    // The size has to be set before the alignment, which needs it to centre the button in its
    // region.
    _readyButton->setSize(150, 30);
    _plane.designer().align("ready", *_readyButton, morvik::Border::MIDDLE_CENTER);
    _readyButton->addEventListener(platform::Event::TRIGGERED, &_script, [this] {
        _script.resumeGame();
        _readyButton->setVisible(false);
    });
}

void Hud::bindValues() {
    using Numeric = morvik::NumericProperty;

    morvik::CounterProperty& countdown = *_scoreboard.proCountdown;
    countdown.setToStringFunc(morvik::CounterProperty::buildToStringInSecFunc(countdown, "0", ":", 2));
    countdown.setSuffix(" sec");
    morvik::TextBinder::createNormalBinder(countdown, _countdownText);

    bindGain();

    Numeric& orbs = *_scoreboard.proLorbCount;
    orbs.setSuffix(" / " + platform::numberToText(BaseScript::TARGET_LORB) + " Combos");
    // The orbs show a plain count against the target, where the next three go through the
    // percentage formatter. The captured reference cannot outlive its property, since the property
    // itself stores this function.
    bindCounter(HudCounter::Orbs, orbs, [&orbs] { return orbs.defaultToStringFunc(); });

    Numeric& spheres = *_scoreboard.proSollumCount;
    spheres.setSuffix(" Sollum");
    bindCounter(HudCounter::Spheres, spheres, Numeric::buildPercentageToStringFunc(spheres));

    Numeric& bossHp = *_scoreboard.proGrumoHpCount;
    bossHp.setPrefix("Boss HP: ");
    bindCounter(HudCounter::BossHp, bossHp, Numeric::buildPercentageToStringFunc(bossHp));

    Numeric& charge = *_scoreboard.proChargeCount;
    charge.setSuffix(" Charge");
    bindCounter(HudCounter::Charge, charge, Numeric::buildPercentageToStringFunc(charge));

    _scoreboard.proComboCount->setToStringFunc([this] { return _script.getComboFunc(); });
    // No bounce is attached here; the combo gets its motion from popInCombo.
    morvik::TextBinder::createNormalBinder(*_scoreboard.proComboCount, _comboText);
}

// Gain is bound apart from the other counters because its refresh picks a colour instead of
// bouncing the text. Its bounce is asked for from outside, through bounceGain.
void Hud::bindGain() {
    platform::TextRenderer& text = counterText(HudCounter::Gain);
    const auto colors = morvik::ColorTextFormat::getColorTextFormat(text, platform::WHITE, platform::WHITE, DEBT_COLOR);
    const auto binder = platform::create<morvik::TextBinder>(platform::shared(&text));
    binder->onRefreshFunc = [this, &text, colors](auto&, auto&) {
        // Zero counts as positive, so only a gain below 0 takes the debt colour.
        text.setTextFormat(_scoreboard.proGain->value() >= 0 ? colors.positiveTextFormat()
                                                             : colors.negativeTextFormat());
    };
    _scoreboard.proGain->setToStringFunc([this] { return _script.getGainFunc(); });
    _scoreboard.proGain->addBinder(binder);
}

void Hud::bindCounter(HudCounter counter, morvik::NumericProperty& value, platform::Callback<std::string()> toText) {
    platform::TextRenderer& text = counterText(counter);
    const auto binder = platform::create<morvik::TextBinder>(platform::shared(&text));
    binder->onRefreshFunc = [&text](auto&, auto&) { bounceText(text); };
    // The formatter goes in before the binder, so that the binder finds it from its first refresh
    // on.
    value.setToStringFunc(std::move(toText));
    value.addBinder(binder);
}

platform::TextRenderer& Hud::counterText(HudCounter counter) const {
    // None equals the array's size, one past the last text, so `at` throws for it. That is why
    // showGain tests for None before it comes here.
    return *_counterTexts.at(static_cast<std::size_t>(counter));
}

void Hud::showGain(HudCounter counter, double delay) {
    // Keeps a counter that already shows from being swept in again. This also covers a repeated
    // call during the delay, because reveal makes the text visible at once. None passes this test,
    // hides every counter and reveals nothing.
    if (counter != HudCounter::None && counterText(counter).isVisible()) {
        return;
    }
    for (const Text& text : _counterTexts) {
        text->setVisible(false);
    }
    if (counter != HudCounter::None) {
        _gainBar.reveal(counterText(counter), delay);
    }
}

// The counters, the combo and the message are left as they are.
void Hud::clearScene() {
    _countdownText->setVisible(false);
    _readyButton->setVisible(false);
}

void Hud::bounceGain(bool isExaggerated) {
    platform::TextRenderer& text = counterText(HudCounter::Gain);
    isExaggerated ? bounceText(text, 20, 1.75) : bounceText(text);
}

void Hud::popInCombo() {
    platform::Tween::fromTo(*_comboText, BOUNCE_DURATION, {{"alpha", 0}, {"scaleY", 1.2}},
                            {{"alpha", 1}, {"scaleY", 1}});
}

} // namespace quorvane
