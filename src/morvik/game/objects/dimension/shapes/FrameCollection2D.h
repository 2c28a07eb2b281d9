#pragma once

#include "morvik/game/cycle/LeafCycle.h"
#include "morvik/game/objects/dimension/Vector3D.h"
#include "morvik/game/objects/dimension/shapes/IShapeCollection.h"
#include "platform/core/Color.h"
#include "platform/display/tree/Container.h"

#include <optional>

namespace morvik {

class ICoordination;

/// A container that takes its position, rotation, mirror and scale from a coordination at each update.
/// While it follows one, setting those is refused with a warning; the pivot stays free.
///
/// By name, also: z.
class FrameCollection2D : public platform::Container, public LeafCycle, public IShapeCollection {
public:
    explicit FrameCollection2D(ICoordination* snapTo = nullptr, bool touchable = false);

    ICoordination* snapTo() const { return _snapTo.get(); }
    void setSnapTo(ICoordination* coordination);

    IGameObject* owner() const final { return _owner.get(); }
    void setOwner(IGameObject* owner) override;
    IBasePlane* displayAt() const override { return _displayAt.get(); }
    void setDisplayAt(IBasePlane* plane) override;
    bool updateOnceOnly() const override { return _updateOnceOnly; }
    void setUpdateOnceOnly(bool onceOnly) override { _updateOnceOnly = onceOnly; }
    bool hasChanged() const final { return _hasDimensionChanged; }
    void setChanged(bool hasChanged) final { _hasDimensionChanged = hasChanged; }
    platform::Container& container() override { return *this; }

    bool isVisible() const override { return Container::isVisible(); }
    /// Logs a warning, because the activation overwrites it.
    void setVisible(bool isVisible) override;
    /// Shows or hides the collection.
    void setActivated(bool isActivated) override;

    void setX(double x) override;
    void setY(double y) override;
    void setRotation(double angle) override;
    void setPivotX(double pivot) override;
    void setPivotY(double pivot) override;
    /// A positive scale keeps the mirror as it is.
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;
    void setMirrorX(bool isMirrored);
    void setMirrorY(bool isMirrored);
    /// The coordination's height. It is not drawn.
    double z() const { return _z; }
    void setZ(double z);

    /// Capped just below 1.
    void setAlpha(double alpha) override;
    /// Tints the direct children that have a colour.
    void setColor(platform::Color color);
    void setClipRect(const std::optional<platform::Rectangle>& clipRect) override;

    /// A point of the collection's plane, on the stage. An error when it is on no plane.
    platform::Point getGlobalPosition(double x, double y) const;

    /// Joins the plane.
    void init() override;
    /// Neither `reset` nor `dispose` changes what is drawn.
    void reset(std::string_view type = {}) override;
    bool update() override;
    void dispose() override;
    bool destroy(bool validateDispose = false) override;

    platform::Property property(std::string_view name) override;

protected:
    virtual bool needAlignSnap() const { return snapTo() != nullptr; }
    virtual void alignWithSnap();
    /// Runs when an update has changed the transform.
    virtual void refreshRect() {}

    void copyFrom(const Vector3D& position);
    void setScaleX(double scale, bool isMirror);
    void setScaleY(double scale, bool isMirror);

private:
    bool refusesTransform() const;
    void placeAt(double x, double y);
    void turnTo(double angle);

    platform::Ref<ICoordination> _snapTo;
    platform::Ref<IBasePlane> _displayAt;
    platform::Ref<IGameObject> _owner;
    std::optional<platform::Rectangle> _storedClipRect;
    double _z = platform::NOT_A_NUMBER;
    bool _updateOnceOnly = false;
    bool _hasDimensionChanged = true;
};

} // namespace morvik
