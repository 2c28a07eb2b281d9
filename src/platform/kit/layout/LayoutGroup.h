#pragma once

#include "platform/kit/core/Control.h"
#include "platform/kit/layout/Layout.h"

namespace platform {

/// A control whose children a layout places. Without a layout it only measures them.
class LayoutGroup : public Control {
public:
    static inline Global<StyleProvider<LayoutGroup>> globalStyleProvider;

    const LayoutPtr& layout() const { return _layout; }
    void setLayout(LayoutPtr layout);

    void addChildAt(DisplayObjectPtr child, int index) override;
    DisplayObjectPtr removeChildAt(int index, bool dispose = false) override;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    Size measure() override;
    void arrange() override;
    bool followsChildren() const override { return true; }

private:
    LayoutPtr _layout;
};

/// Runs `layout`; without one, measures how far the items reach.
Size layOutItems(Layout* layout, const std::vector<DisplayObjectPtr>& items, Size viewport);
/// Stores another layout for `owner`, which is invalidated now and whenever that layout changes.
void replaceLayout(Control& owner, LayoutPtr& slot, LayoutPtr layout);

} // namespace platform
