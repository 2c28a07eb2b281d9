#pragma once

#include "platform/core/Callback.h"
#include "platform/display/input/InputEvents.h"
#include "platform/kit/core/SkinnedControl.h"

#include <vector>

namespace platform {

/// A row of symbols, one for each page; a tap picks the nearest. It dispatches "change".
class PageIndicator : public SkinnedControl {
public:
    static inline Global<StyleProvider<PageIndicator>> globalStyleProvider;

    using SymbolFactory = Callback<DisplayObjectPtr()>;

    PageIndicator();

    int pageCount() const { return _pageCount; }
    void setPageCount(int count) { change(_pageCount, count); }
    /// Not limited by the page count, which may lag behind the pages.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    void setGap(double gap) { change(_gap, gap); }
    void setSymbolFactories(SymbolFactory normal, SymbolFactory selected);
    /// As of the last draw.
    const std::vector<DisplayObjectPtr>& symbols() const { return _symbols; }

    DisplayObject* hitTest(Point point) override { return hitTestSolid(point, false); }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void arrange() override;

private:
    void handleTouch(TouchEvent& event);

    SymbolFactory _normalFactory;
    SymbolFactory _selectedFactory;
    std::vector<DisplayObjectPtr> _symbols;
    double _gap = 0;
    int _pageCount = 1;
    int _selectedIndex = 0;
};

} // namespace platform
