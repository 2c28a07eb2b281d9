#pragma once

#include "platform/kit/buttons/Button.h"
#include "platform/kit/range/RangeControl.h"

namespace platform {

/// A thumb on one horizontal track. A touch anywhere on it takes the thumb, and "change" follows the drag.
class Slider : public RangeControl {
public:
    static inline Global<StyleProvider<Slider>> globalStyleProvider;
    static constexpr std::string_view THUMB_STYLE = "kit-slider-thumb";
    static constexpr std::string_view TRACK_STYLE = "kit-slider-track";

    Slider();

    Button& thumb() const { return *_thumb; }
    Button& track() const { return *_track; }

    void setEnabled(bool isEnabled) override;
    bool holdsTouch() const override { return _touchId.has_value(); }
    void cancelTouch() override { _touchId.reset(); }
    DisplayObject* hitTest(Point point) override;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void arrange() override;
    void onRemovedFromStage() override { cancelTouch(); }

private:
    void handleTouch(TouchEvent& event);
    double travel() const;

    std::shared_ptr<Button> _track;
    std::shared_ptr<Button> _thumb;
    std::optional<int> _touchId;
    double _grip = 0; // from the thumb's left edge to the finger
};

} // namespace platform
