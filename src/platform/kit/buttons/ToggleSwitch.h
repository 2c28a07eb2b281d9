#pragma once

#include "platform/kit/buttons/ToggleButton.h"

namespace platform {

/// A thumb on a track that a tap moves between off and on. It dispatches "change".
class ToggleSwitch : public Control, public TextStyled {
public:
    static inline Global<StyleProvider<ToggleSwitch>> globalStyleProvider;
    static constexpr std::string_view ON_TRACK_STYLE = "kit-switch-track";
    static constexpr std::string_view THUMB_STYLE = "kit-switch-thumb";

    ToggleSwitch();

    bool isSelected() const { return _isSelected; }
    void setSelected(bool isSelected);

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measure() override;
    void arrange() override;

private:
    std::shared_ptr<Button> addPart(std::string_view styleName);

    std::shared_ptr<Button> _track;
    std::shared_ptr<Button> _thumb;
    bool _isSelected = false;
};

} // namespace platform
