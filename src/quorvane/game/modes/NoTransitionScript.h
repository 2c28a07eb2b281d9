#pragma once

#include "morvik/game/properties/NumericProperty.h"
#include "quorvane/game/BaseScript.h"

namespace quorvane {

/// The base of the casual modes: the time of day stands still, and the gain is the time survived.
class NoTransitionScript : public BaseScript {
public:
    NoTransitionScript(morvik::IGameScreen& gameScreen, std::string storageRecordName,
                       morvik::ScriptOptions options = {});

    /// Points count for nothing.
    void addGain(double /*value*/) override {}
    double calculateNewBallDuration() const override;
    // Never shown: the properties write themselves as minutes and seconds.
    std::string getGainFunc() override { return {}; }
    std::string getBestRecordFunc() override { return {}; }
    std::string getNewRecordDiff() override;

protected:
    void onCreated() override;
    void updateFrame() override;

    /// The first day's newspaper, or one of these.
    platform::TexturePtr chooseNewspaper(const platform::TexturePtr& withRecord,
                                         const platform::TexturePtr& withoutRecord) const;
    std::string survivalMessage(std::string_view when) const;

private:
    morvik::NumericProperty _proDiff;
};

} // namespace quorvane
