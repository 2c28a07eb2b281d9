#pragma once

#include "platform/kit/buttons/Button.h"

namespace platform {

/// A slim thumb that shows which part of the content is in view. It takes no touches.
/// The thumb keeps the thickness of its skin, and is centred across the bar.
class ScrollBar : public Control {
public:
    static inline Global<StyleProvider<ScrollBar>> globalStyleProvider;
    static constexpr std::string_view THUMB_STYLE = "kit-scroll-bar-thumb";

    ScrollBar();

    void setDirection(Direction direction) { change(_direction, direction); }
    /// `page` is the length of the viewport.
    void setRange(double position, double maximum, double page);

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void arrange() override;

private:
    std::shared_ptr<Button> _thumb;
    Direction _direction = Direction::Vertical;
    double _position = 0;
    double _maximum = 0;
    double _page = 0;
};

} // namespace platform
