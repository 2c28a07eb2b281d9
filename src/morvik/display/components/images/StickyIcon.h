#pragma once

#include "morvik/display/components/images/StyledImage.h"
#include "platform/core/Callback.h"

#include <string_view>
#include <variant>

namespace morvik {

/// A badge that places itself on a control, whose parent it should share, whenever it is validated.
class StickyIcon : public StyledImage {
public:
    /// A point gives fractions of the control's size. A rectangle is read by its edges: a left or top edge other
    /// than 0 is the distance from that side of the control; failing that, so is the right or bottom edge.
    using Offset = std::variant<std::monostate, platform::Point, platform::Rectangle>;
    using ValidateFunc = platform::Callback<void(StickyIcon&)>;

    static constexpr std::string_view STICK_TO_BUTTON = "morvik-stick-to-button";
    static constexpr std::string_view STICK_TO_ITEM_RENDERER = "morvik-stick-to-item-renderer";
    static inline platform::Global<platform::StyleProvider<StickyIcon>> globalStyleProvider;

    /// `validateFunc` is called after every placement.
    StickyIcon(platform::TexturePtr texture, platform::DisplayObject& stickyTo, ValidateFunc validateFunc = {});

    void additionalOffset(double x, double y);

    void validate() override;

    Offset offset;
    double additionalOffsetX = 0;
    double additionalOffsetY = 0;

protected:
    const platform::StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    virtual void draw();

private:
    platform::Point offsetWithin(platform::Size size) const;

    platform::Ref<platform::DisplayObject> _stickyTo;
    ValidateFunc _validateFunc;
};

} // namespace morvik
