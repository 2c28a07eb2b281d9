#pragma once

#include "platform/kit/buttons/Button.h"

namespace platform {

/// A button that can be selected, and dispatches "change" when that changes. A tap first dispatches "triggered"
/// and then, if the button is still a toggle, flips the selection.
class ToggleButton : public Button {
public:
    static inline Global<StyleProvider<ToggleButton>> globalStyleProvider;

    bool isSelected() const override { return _isSelected; }
    void setSelected(bool isSelected);
    bool isToggle() const { return _isToggle; }
    void setToggle(bool isToggle) { _isToggle = isToggle; }
    /// Shown in place of the label while selected.
    const std::optional<std::string>& selectedLabel() const { return _selectedLabel; }
    void setSelectedLabel(std::optional<std::string> label) { change(_selectedLabel, std::move(label)); }

    void trigger() override;

protected:
    const StyleProviderBase* defaultStyleProvider() const override {
        return globalStyleProvider->orElse(Button::defaultStyleProvider());
    }
    std::string_view currentLabel() const override;
    /// The selection that a tap leaves.
    virtual bool selectionAfterTap() const { return _isToggle ? !_isSelected : _isSelected; }

private:
    std::optional<std::string> _selectedLabel;
    bool _isSelected = false;
    bool _isToggle = true;
};

} // namespace platform
