#pragma once

#include "platform/kit/buttons/ButtonGroup.h"

namespace platform {

/// A row of tabs of which one is selected. It dispatches "change".
class TabBar : public ButtonGroup {
public:
    static inline Global<StyleProvider<TabBar>> globalStyleProvider;
    static constexpr std::string_view TAB_STYLE = "kit-tab";

    TabBar();

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    std::shared_ptr<Button> createButton() const override;

private:
    int _selectedIndex = 0;
};

} // namespace platform
