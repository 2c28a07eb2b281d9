#pragma once

#include "morvik/display/GUIDesigner.h"
#include "platform/core/Callback.h"
#include "platform/kit/text/TextRenderer.h"
#include "quorvane/game/director/hud/HudCounter.h"
#include "quorvane/game/director/hud/MessageBanner.h"
#include "quorvane/game/director/hud/RevealBar.h"

#include <array>
#include <memory>

namespace morvik {
class NumericProperty;
}

namespace quorvane {

class BaseScript;
struct Scoreboard;

/// What the player reads and presses during a game: the counters, the combo, the countdown, the messages, and the
/// mute and pause buttons.
class Hud {
public:
    /// The regions of the interface plane.
    static morvik::GUIDesigner createDesigner();

    Hud(BaseScript& script, Scoreboard& scoreboard);

    /// Lets the texts follow the scoreboard. It asks the script for the first of them, so the script must already
    /// hold this HUD.
    void bindValues();

    const platform::TextRenderer& gainText() const { return counterText(HudCounter::Gain); }
    const platform::TextRenderer& comboText() const { return *_comboText; }
    MessageBanner& message() { return _message; }

    /// Hides the other counters at once, and reveals this one after the delay, unless it shows already.
    void showGain(HudCounter counter, double delay);
    void showCountdown(double delay) { _topBar.reveal(*_countdownText, delay); }
    /// Hides what belongs to a single scene.
    void clearScene();

    void bounceGain(bool isExaggerated);
    void popInCombo();

private:
    using Text = std::shared_ptr<platform::TextRenderer>;

    platform::TextRenderer& counterText(HudCounter counter) const;
    Text addText(std::string_view style, const morvik::RegionNames& place);
    void addButtons();
    void addReadyButton();
    void bindGain();
    void bindCounter(HudCounter counter, morvik::NumericProperty& value, platform::Callback<std::string()> toText);

    BaseScript& _script;
    Scoreboard& _scoreboard;
    morvik::InterfacePlane& _plane;
    std::array<Text, static_cast<std::size_t>(HudCounter::None)> _counterTexts;
    Text _comboText;
    Text _countdownText;
    MessageBanner _message;
    RevealBar _topBar;
    RevealBar _gainBar;
    std::shared_ptr<platform::Button> _readyButton;
};

} // namespace quorvane
