#pragma once

#include "platform/display/input/InputEvents.h"
#include "platform/kit/core/SkinnedControl.h"
#include "platform/kit/text/TextRenderer.h"

namespace platform {

/// An icon and a label on a skin. It dispatches "triggered", which does not bubble, when a press ends on it.
class Button : public SkinnedControl, public TextStyled {
public:
    static inline Global<StyleProvider<Button>> globalStyleProvider;

    Button();

    const std::string& label() const { return _label; }
    void setLabel(std::string_view label) { change(_label, std::string(label)); }
    /// Shown in place of the label while disabled.
    void setDisabledLabel(std::optional<std::string> label) { change(_disabledLabel, std::move(label)); }
    /// Without a label renderer no label is shown in any state.
    void setHasLabelTextRenderer(bool has) { change(_hasLabelRenderer, has); }
    /// None before the first draw.
    TextRenderer* labelTextRenderer() const { return _labelRenderer.get(); }
    void setLabelFactory(TextRenderer::Factory factory);
    void setTruncatesLabel(bool truncates) { change(_truncatesLabel, truncates); }
    void setWrapsLabel(bool wraps) { change(_wrapsLabel, wraps); }

    void setDefaultSkin(DisplayObjectPtr skin) { setBackgroundSkin(std::move(skin)); }

    const DisplayObjectPtr& defaultIcon() const { return _icons.given.defaultValue; }
    void setDefaultIcon(DisplayObjectPtr icon) { change(_icons.given.defaultValue, std::move(icon)); }
    void setDefaultSelectedIcon(DisplayObjectPtr icon) { change(_icons.given.defaultSelectedValue, std::move(icon)); }
    const DisplayObjectPtr& icon(ControlState state, bool isSelected = false) const;
    void setIcon(ControlState state, bool isSelected, DisplayObjectPtr icon);
    void setIconSelector(std::optional<SkinSelector> selector);
    /// The icon shown, as of the last draw.
    DisplayObject* currentIcon() const { return _icon.get(); }

    /// On which side of the label the icon stands; left at first.
    Side iconPosition() const { return _iconPosition; }
    void setIconPosition(Side side) { change(_iconPosition, side); }
    /// Between icon and label. An infinite gap pushes them to opposite edges.
    double gap() const { return _gap; }
    void setGap(double gap) { change(_gap, gap); }
    HorizontalAlign horizontalAlign() const { return _horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align); }
    VerticalAlign verticalAlign() const { return _verticalAlign; }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }

    // Offsets move a part after it has been placed.
    Point labelOffset() const { return _labelOffset; }
    void setLabelOffsetY(double offset) { change(_labelOffset.y, offset); }
    void setIconOffsetX(double offset) { change(_iconOffset.x, offset); }
    void setIconOffsetY(double offset) { change(_iconOffset.y, offset); }

    // The button is drawn scaled about its middle while it is pressed or hovered over; both are 1 at first.
    double scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(double scale) { _scaleWhenDown = scale; }
    double scaleWhenHovering() const { return _scaleWhenHovering; }
    void setScaleWhenHovering(double scale) { _scaleWhenHovering = scale; }

    /// Does what a tap does.
    virtual void trigger();

    ControlState currentState() const override { return isEnabled() ? _state : ControlState::Disabled; }
    void setEnabled(bool isEnabled) override;
    void cancelTouch() override;
    DisplayObject* hitTest(Point point) override;
    void render(Painter& painter, const Matrix& matrix, double alpha) override;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void arrange() override;
    void onRemovedFromStage() override;

    virtual std::string_view currentLabel() const;
    virtual bool isPressedBy(const Touch& /*touch*/) const { return true; }
    /// The size of icon and label together, when they have `room` across.
    Size measureIconAndLabel(double room);
    void arrangeIconAndLabel(const Rectangle& area);
    /// Places what lies inside the padding.
    virtual void arrangeContent(const Rectangle& area) { arrangeIconAndLabel(area); }

private:
    void commitLabel();
    void dropLabelRenderer();
    bool showsLabel() const;
    /// A press counts for nothing when the button was hidden, disabled or covered while it lasted.
    bool isReachable() const;
    void handleTouch(TouchEvent& event);
    void followPress(const Touch& touch);
    double gapBetweenParts() const;

    std::string _label;
    std::optional<std::string> _disabledLabel;
    TextRenderer::Factory _labelFactory;
    std::shared_ptr<TextRenderer> _labelRenderer;
    StateObjects _icons;
    ChildSlot _icon{*this};
    Size _iconSize;
    Size _labelSize;
    Point _labelOffset;
    Point _iconOffset;
    double _gap = 0;
    double _scaleWhenDown = 1;
    double _scaleWhenHovering = 1;
    Side _iconPosition = Side::Left;
    HorizontalAlign _horizontalAlign = HorizontalAlign::Center;
    VerticalAlign _verticalAlign = VerticalAlign::Middle;
    ControlState _state = ControlState::Up;
    std::optional<int> _touchId;
    bool _hasLabelRenderer = true;
    bool _truncatesLabel = true;
    bool _wrapsLabel = false;
};

} // namespace platform
