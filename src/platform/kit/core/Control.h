#pragma once

#include "platform/display/tree/Container.h"
#include "platform/kit/core/Alignment.h"
#include "platform/kit/core/Insets.h"
#include "platform/kit/core/Placement.h"
#include "platform/kit/core/StyleProvider.h"

namespace platform {

/// A display object with a size of its own, which lays itself out lazily: setters invalidate it, and once a frame
/// the invalid controls on the stage are validated, parents first.
///
/// Its size is the explicit one; else the one that a parent's layout allotted; else the measured one, kept within
/// the minimum and the maximum. Scaling does not change it. Touches between its children pass through.
class Control : public Container, public virtual Stylable {
public:
    /// After the `initialize` hook and the style.
    static constexpr std::string_view INITIALIZE = "initialize";
    /// After the first draw.
    static constexpr std::string_view CREATION_COMPLETE = "creationComplete";

    Control();

    void invalidate() override;
    /// Initialises if need be, and draws if invalid. Works off the stage too.
    void validate() override;
    bool isInvalid() const { return _isInvalid; }
    bool isInitialized() const { return _isInitialized; }
    /// Has been drawn at least once.
    bool isCreated() const { return _isCreated; }
    /// Off, the first staging no longer initialises the control: its first validation does, so that an owner can
    /// still set it up between staging it and the next frame.
    void setInitializesOnStage(bool initializes) { _initializesOnStage = initializes; }
    bool isDisposed() const { return _isDisposed; }

    bool isEnabled() const { return _isEnabled; }
    virtual void setEnabled(bool isEnabled) { change(_isEnabled, isEnabled); }

    double width() const override { return _size.width; }
    double height() const override { return _size.height; }
    Size size() const { return _size; }
    /// Not-a-number leaves the size to the layout or the content again.
    void setWidth(double width) override;
    void setHeight(double height) override;
    double explicitWidth() const { return _explicit.width; }
    double explicitHeight() const { return _explicit.height; }

    double minWidth() const { return _minimum.width; }
    double minHeight() const { return _minimum.height; }
    double maxWidth() const { return _maximum.width; }
    double maxHeight() const { return _maximum.height; }
    void setMinWidth(double width) { change(_minimum.width, width); }
    void setMinHeight(double height) { change(_minimum.height, height); }
    void setMinSize(double width, double height) { change(_minimum, {width, height}); }
    void setMaxWidth(double width) { change(_maximum.width, width); }
    void setMaxHeight(double height) { change(_maximum.height, height); }

    /// A smaller control takes touches in an area of this size around its middle.
    void setMinTouchSize(double width, double height) { _minimumTouch = {width, height}; }

    // For layouts.

    /// Offers a size, which an explicit one beats; not-a-number offers none.
    void allot(double width, double height);
    /// The size that the control would have if none were allotted, as of its last draw.
    Size preferredSize() const;

    // For scrollers, which take over a touch that turns out to be a drag.

    /// Whether the control needs the touch that is on it for a drag of its own.
    virtual bool holdsTouch() const { return false; }
    /// Forgets the touch that is on it.
    virtual void cancelTouch() {}

    Rectangle boundsUnder(const Matrix& matrix) const override;
    void dispose() override;

protected:
    /// Runs once, at the first staging (unless that is put off) or validation, before the style.
    virtual void initialize() {}

    /// Runs `commit`, `measure` and `arrange`. A control that invalidates itself in here is drawn again at once.
    virtual void draw();
    /// Brings the parts in line with the properties.
    virtual void commit() {}
    /// The size that the content asks for.
    virtual Size measure() { return {}; }
    /// Places the parts in the final size.
    virtual void arrange() {}

    /// Whether a child that changes its size makes this control draw again.
    virtual bool followsChildren() const { return false; }

    virtual void onAddedToStage();
    virtual void onRemovedFromStage() {}

    void ensureInitialized();
    /// The size that is settled before measuring; not-a-number where the content decides.
    double givenWidth() const { return givenOr(_explicit.width, _allotted.width); }
    double givenHeight() const { return givenOr(_explicit.height, _allotted.height); }
    /// The widest that the control may become.
    double widthLimit() const { return givenOr(givenWidth(), givenOr(_maximum.width, INFINITE)); }
    Rectangle touchArea() const;
    /// `hitTest` for a control that takes every touch in its `touchArea` that no child takes.
    DisplayObject* hitTestSolid(Point point, bool includesChildren);

private:
    friend class ValidationQueue;

    void updateSize();
    void announceResize();

    Size _size;
    Size _measured;
    Size _explicit{NOT_A_NUMBER, NOT_A_NUMBER};
    Size _allotted{NOT_A_NUMBER, NOT_A_NUMBER};
    Size _minimum;
    Size _maximum{INFINITE, INFINITE};
    Size _minimumTouch;
    bool _isEnabled = true;
    bool _initializesOnStage = true;
    bool _isInvalid = true;
    bool _isQueued = false;
    bool _isInitializing = false;
    bool _isInitialized = false;
    bool _isCreated = false;
    bool _isValidating = false;
    bool _isArranging = false;
    bool _isDisposed = false;
};

using ControlPtr = std::shared_ptr<Control>;

} // namespace platform
