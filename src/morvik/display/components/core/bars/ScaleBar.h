#pragma once

#include "morvik/data/values/Scale.h"
#include "morvik/display/components/BaseSheet.h"
#include "platform/display/input/InputEvents.h"
#include "platform/display/texture/Texture.h"

#include <memory>
#include <optional>
#include <vector>

namespace morvik {

/// What a star bar is made of. Whatever is left out is the factory's own choice.
struct StarBarOptions {
    double width = platform::NOT_A_NUMBER;
    double height = platform::NOT_A_NUMBER;
    std::optional<double> value{};
    std::vector<double> proportions{};
    double measurementUnit = 0.5;
    platform::TexturePtr fore{};
    platform::TexturePtr back{};
};

/// Shows a value as a picture that is lit up to it, such as a row of stars. The picture is divided into segments
/// of one unit each. With interaction, a touch sets the value and dispatches "change".
class ScaleBar : public BaseSheet {
public:
    // Both count half stars, start half lit, and take their pictures from the current theme.
    static std::shared_ptr<ScaleBar> create5StarsBar(StarBarOptions options = {});
    static std::shared_ptr<ScaleBar> create3StarsBar(StarBarOptions options = {});

    /// `proportions` are the widths of the segments, relative to each other.
    ScaleBar(double value, double measurementUnit, const std::vector<double>& proportions, platform::TexturePtr fore,
             platform::TexturePtr back = nullptr);

    const Scale& scale() const { return _scale; }
    double measurementUnit() const { return _scale.measurementUnit(); }
    double maximum() const { return _scale.maximum(); }

    /// Reads in whole units. A value is clamped to the bar, and not-a-number counts as 0.
    double value() const { return _scale.value(); }
    void setValue(double value) { _scale.setValue(platform::givenOr(value, 0)); }
    double ratio() const { return maximum() > 0 ? _scale.ratio() : 0; }
    void setRatio(double ratio) { setValue(ratio * maximum()); }
    int step() const { return _scale.step(); }
    void setStep(int step) { _scale.setStep(step); }

    bool hasInteraction() const { return _hasInteraction; }
    void setHasInteraction(bool hasInteraction);

    /// By name, also: value.
    platform::Property property(std::string_view name) override;

protected:
    void draw() override;
    void setProportions(const std::vector<double>& widths);
    void drawForeSkin();
    void touchHandler(platform::TouchEvent& event);

private:
    Scale _scale;
    std::vector<double> _proportions; // how much of the picture is lit at each step, from 0 to 1
    bool _hasInteraction = false;
};

} // namespace morvik
