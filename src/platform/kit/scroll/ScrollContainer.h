#pragma once

#include "platform/kit/layout/Layout.h"
#include "platform/kit/scroll/Scroller.h"

namespace platform {

/// Scrolls any display objects, which a layout places.
class ScrollContainer : public Scroller {
public:
    static inline Global<StyleProvider<ScrollContainer>> globalStyleProvider;
    static constexpr std::string_view TOOLBAR_STYLE = "kit-toolbar";

    const LayoutPtr& layout() const { return _layout; }
    void setLayout(LayoutPtr layout);

    /// Adds to what is scrolled. An item is taken out again by its `removeFromParent`.
    void addItem(DisplayObjectPtr item);
    const std::vector<DisplayObjectPtr>& items() const { return content().children(); }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    Size layOutContent(Size viewport) override;

private:
    void handleRemoved(Event& event);

    LayoutPtr _layout;
};

} // namespace platform
