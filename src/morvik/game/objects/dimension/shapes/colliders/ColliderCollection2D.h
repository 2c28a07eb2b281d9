#pragma once

#include "morvik/game/cycle/Lists.h"
#include "morvik/game/objects/dimension/shapes/FrameCollection2D.h"
#include "morvik/game/objects/dimension/shapes/colliders/RectCollider.h"

namespace morvik {

/// A collection of colliders. It refreshes their rectangles whenever it has followed its coordination somewhere else.
class ColliderCollection2D : public FrameCollection2D {
public:
    using FrameCollection2D::FrameCollection2D;

    /// Switches the colliders, and leaves the visibility alone.
    void setActivated(bool isActivated) override;

    /// Anything but a collider is an error.
    void addChildAt(platform::DisplayObjectPtr child, int index) override;
    platform::DisplayObjectPtr removeChildAt(int index, bool dispose = false) override;

    /// Visits the colliders from the last to the first.
    template <class Visitor>
    void visitColliders(Visitor visit) const {
        visitBackward(children(),
                      [&visit](platform::DisplayObject& child) { visit(static_cast<RectCollider&>(child)); });
    }

    /// Takes every collider out of the tree.
    void resetAllDimensions();
    /// True from `resetAllDimensions` until the next update.
    bool hasResetAllDimensions() const { return _hasResetAllDimensions; }

    bool update() override;

protected:
    bool needAlignSnap() const override;
    void alignWithSnap() override;
    void refreshRect() override;

private:
    bool _hasResetAllDimensions = false;
};

} // namespace morvik
