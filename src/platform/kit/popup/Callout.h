#pragma once

#include "platform/display/input/InputEvents.h"
#include "platform/kit/core/SkinnedControl.h"

#include <array>

namespace platform {

/// A bubble that points at another object and follows it. It closes itself when a touch begins elsewhere or its
/// origin leaves the stage; closing dispatches "close".
class Callout : public SkinnedControl {
public:
    static inline Global<StyleProvider<Callout>> globalStyleProvider;
    /// How far callouts keep from the edges of the stage.
    static inline Global<Insets> stagePadding;

    /// Shows `content` on a side of `origin`.
    static std::shared_ptr<Callout> show(DisplayObjectPtr content, DisplayObject& origin, Side side = Side::Bottom,
                                         bool isModal = true);

    /// The arrow that sticks out of a side of the callout, and its distance from that side.
    void setArrow(Side side, DisplayObjectPtr skin, double gap);

    /// Does nothing when it is closed already.
    void close(bool dispose = false);

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void arrange() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    struct Arrow {
        DisplayObjectPtr skin;
        double gap = 0;
    };

    const Arrow& arrowToOrigin() const;
    void followOrigin();
    void pointAt(const Rectangle& target);
    void handleStageTouch(TouchEvent& event);

    ChildSlot _content{*this};
    ChildSlot _arrow{*this};
    std::array<Arrow, 4> _arrows;
    Ref<DisplayObject> _origin;
    Side _side = Side::Bottom;
};

} // namespace platform
