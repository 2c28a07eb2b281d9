#pragma once

#include "platform/kit/core/ChildSlot.h"
#include "platform/kit/core/Control.h"
#include "platform/kit/core/StateObjects.h"

namespace platform {

/// A control with padded content on a background that is stretched over it and may follow its state.
/// It measures no smaller than its first background was.
class SkinnedControl : public Control {
public:
    const Insets& padding() const { return _padding; }
    void setPadding(const Insets& padding) { change(_padding, padding); }
    void setPadding(double padding) { setPadding(Insets::all(padding)); }
    void setPaddingTop(double padding) { change(_padding.top, padding); }
    void setPaddingRight(double padding) { change(_padding.right, padding); }
    void setPaddingBottom(double padding) { change(_padding.bottom, padding); }
    void setPaddingLeft(double padding) { change(_padding.left, padding); }

    /// The skin of every state that has none of its own.
    const DisplayObjectPtr& backgroundSkin() const { return _skins.given.defaultValue; }
    void setBackgroundSkin(DisplayObjectPtr skin);
    const DisplayObjectPtr& skin(ControlState state, bool isSelected = false) const;
    void setSkin(ControlState state, bool isSelected, DisplayObjectPtr skin);
    /// A selector beats the skins that were given ready-made.
    void setSkinSelector(std::optional<SkinSelector> selector);
    /// The skin shown, as of the last draw.
    DisplayObject* currentSkin() const { return _skin.get(); }

    virtual ControlState currentState() const { return isEnabled() ? ControlState::Up : ControlState::Disabled; }
    virtual bool isSelected() const { return false; }

protected:
    void commit() override;
    Size measure() override;
    void arrange() override;
    bool followsChildren() const override { return true; }

    /// The size of what lies inside the padding.
    virtual Size measureContent() { return {}; }
    Rectangle contentArea() const { return _padding.inside(size()); }

private:
    Insets _padding;
    StateObjects _skins;
    ChildSlot _skin{*this, ChildSlot::Layer::Back};
    std::optional<Size> _skinSize;
};

} // namespace platform
