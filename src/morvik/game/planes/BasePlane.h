#pragma once

#include "morvik/game/objects/dimension/shapes/IShapeCollection.h"
#include "morvik/game/planes/IBasePlane.h"
#include "platform/display/tree/Container.h"

#include <memory>
#include <vector>

namespace morvik {

/// A display plane.
class BasePlane : public platform::Container, public IBasePlane {
public:
    explicit BasePlane(double scale = 1, double hScrollRatio = 1, double vScrollRatio = 1);

    /// Negative when `object1` stands higher on the screen, and so is drawn first; 0 when they cannot be told apart.
    static int sortOnYFunc(const platform::DisplayObject& object1, const platform::DisplayObject& object2);

    double x() const override { return Container::x(); }
    double y() const override { return Container::y(); }
    void setX(double x) override { Container::setX(x); }
    void setY(double y) override { Container::setY(y); }

    bool isInited() const override { return _isInited; }
    bool isDisposed() const override { return _isDisposed; }
    bool isDestroy() const { return _isDestroy; }
    /// An inactive plane is not updated, but still drawn.
    bool isActivated() const override { return _isActivated; }
    void setActivated(bool isActivated) override { _isActivated = isActivated; }

    IGameScreen* showIn() const override { return _showIn.get(); }
    void setShowIn(IGameScreen* screen) override;
    /// Both are errors: no node holds a plane.
    IRegistry* registry() const override;
    void setRegistry(IRegistry* registry) override;

    double scale() const override { return _scale; }
    void setScale(double scale) override { _scale = scale; }
    double hScrollSpeed() const override { return _hScrollSpeed; }
    double vScrollSpeed() const override { return _vScrollSpeed; }
    void setHScrollSpeed(double speed) override { _hScrollSpeed = speed; }
    void setVScrollSpeed(double speed) override { _vScrollSpeed = speed; }
    bool forCollisionCheck() const override { return _forCollisionCheck; }
    void setForCollisionCheck(bool forCollisionCheck) override { _forCollisionCheck = forCollisionCheck; }
    platform::Container& container() override { return *this; }

    /// In the order of their updates, which is not that of their drawing.
    const std::vector<ShapeCollectionPtr>& collections() const { return _collections; }
    IShapeCollection& addVisualize(IShapeCollection& collection) override;
    ShapeCollectionPtr removeVisualize(IShapeCollection& collection) override;

    /// Adds a white quad at the origin, to take touches.
    void addTouchArea(double width, double height, double alpha = 0);
    void setFilter(std::shared_ptr<IPlaneFilter> filter) override { _filter = std::move(filter); }
    /// Clips the plane to (0, 0, width, height) of its parent; the offsets are in the plane's own units.
    void clip(double width, double height, double offsetX = 0, double offsetY = 0, double offWidth = 0,
              double offHeight = 0);

    void init() override;
    bool update() override;
    /// Only marks the plane: its screen drops it at the next pass.
    void dispose() override { _isDisposed = true; }
    /// Destroys the collections too.
    bool destroy(bool validateDispose = false) override;

    void render(platform::Painter& painter, const platform::Matrix& matrix, double alpha) override;

private:
    std::vector<ShapeCollectionPtr> _collections;
    platform::Ref<IGameScreen> _showIn;
    std::shared_ptr<IPlaneFilter> _filter;
    double _scale;
    double _hScrollSpeed;
    double _vScrollSpeed;
    bool _isInited = false;
    bool _isDisposed = false;
    bool _isDestroy = false;
    bool _isActivated = true;
    bool _forCollisionCheck = false;
};

} // namespace morvik
