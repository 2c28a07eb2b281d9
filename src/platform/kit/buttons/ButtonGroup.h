#pragma once

#include "platform/kit/buttons/Button.h"

#include <vector>

namespace platform {

struct ButtonDescription {
    std::string label;
    EventHandler triggered{};
};

/// A row or a column of buttons. After a button's own handler it dispatches "triggered" with the button's index.
class ButtonGroup : public SkinnedControl {
public:
    static inline Global<StyleProvider<ButtonGroup>> globalStyleProvider;
    static constexpr std::string_view BUTTON_STYLE = "kit-group-button";

    void setButtons(std::vector<ButtonDescription> descriptions);
    /// As of the last draw.
    const std::vector<std::shared_ptr<Button>>& buttons() const { return _buttons; }
    void setButtonStyleName(std::string_view name);

    void setDirection(Direction direction) { change(_direction, direction); }
    void setGap(double gap) { change(_gap, gap); }
    /// Both are `Justify` at first. Buttons that do not fit in a row share its width evenly.
    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align); }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void arrange() override;

    virtual std::shared_ptr<Button> createButton() const { return create<Button>(); }

private:
    void rebuild();
    double totalGap() const;

    std::vector<ButtonDescription> _descriptions;
    std::vector<std::shared_ptr<Button>> _buttons;
    std::string _buttonStyleName{BUTTON_STYLE};
    Size _contentSize;
    double _gap = 0;
    Direction _direction = Direction::Vertical;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Justify;
    VerticalAlign _verticalAlign = VerticalAlign::Justify;
    bool _needsRebuild = false;
};

} // namespace platform
