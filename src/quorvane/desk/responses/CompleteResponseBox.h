#pragma once

#include "morvik/display/responses/BaseResponseBox.h"
#include "quorvane/desk/fonts/Fonts.h"

#include <string>
#include <vector>

namespace platform {
class ImageLoader;
class TextRenderer;
} // namespace platform

namespace quorvane {

class BaseScript;

struct GameSummary {
    /// Has no effect: the score is shown as `txtGain` words it.
    bool isScore = true;
    std::string txtGain{};
    double numDay = 0;
    /// These two are not-a-number in a mode without footballs, and their rows are then left out.
    double numBestComboCount = 0;
    double numBallSafed = 0;
};

/// Sums up a game that is over, and offers to share it. It keeps the texts and the newspaper of the moment
/// at which it was built, while the game runs on behind it.
class CompleteResponseBox : public morvik::BaseResponseBox {
public:
    static constexpr std::string_view FONTS_COMPLETE_DETAILS_RIGHT = Fonts::COMPLETE_DETAILS_RIGHT;
    static constexpr std::string_view FONTS_COMPLETE_DETAILS_LEFT = Fonts::COMPLETE_DETAILS_LEFT;

    CompleteResponseBox(BaseScript& script, const GameSummary& summary,
                        const morvik::DefaultTemplatePtr& prototype = nullptr,
                        const morvik::OptionalDesigner& designer = {});

    void templateInitializeHandler() override;

protected:
    void draw() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

    /// Opens the box after `emitterDuration` seconds, and then brings in the newspaper and the figures.
    virtual void showAnimations(double emitterDuration = 0);
    virtual void shareFBHandler();
    virtual void shareTwitterHandler();

private:
    using Text = std::shared_ptr<platform::TextRenderer>;

    struct Detail {
        Text label;
        Text value;
    };

    void addDetail(std::string_view label, double value);
    void placeText(const Text& text, const morvik::RegionNames& rows, const morvik::Resize& resize = {});
    void placeShareRow(const std::string& row);
    void placePromotionButtons();
    void spinNewspaper();
    void unfold(double delay);
    void revealFigures(double delay);

    platform::Ref<BaseScript> _script;
    std::string _shareMsg;
    std::shared_ptr<platform::ImageLoader> _imgNewspaper;
    Text _txtGain;
    std::vector<Detail> _details;
    bool _hasAppeared = false;
};

} // namespace quorvane
