/*
 * Runs a layer of shape collections through its life: they are initialised with the plane, updated
 * while active, drawn as its children and destroyed with it. Each collection stands both in the
 * update list and in the display tree; addVisualize and removeVisualize keep these two and the
 * collection's displayAt in step. dispose only raises a flag, and destroy does the teardown.
 */
#include "morvik/game/planes/BasePlane.h"

#include "morvik/display/screens/game/IGameScreen.h"
#include "morvik/game/cycle/Lists.h"
#include "morvik/game/objects/dimension/shapes/AlphaCaps.h"
#include "morvik/game/planes/IPlaneFilter.h"
#include "platform/display/tree/Quad.h"

namespace morvik {

BasePlane::BasePlane(double scale, double hScrollRatio, double vScrollRatio)
    : _scale(scale), _hScrollSpeed(hScrollRatio), _vScrollSpeed(vScrollRatio) {
    // The plane's own setScale only stores the number, so the drawing has to be scaled through
    // Container.
    Container::setScale(scale);
    Container::setAlpha(MAX_SHAPE_ALPHA);
}

int BasePlane::sortOnYFunc(const platform::DisplayObject& object1, const platform::DisplayObject& object2) {
    if (object1.y() > object2.y()) {
        return 1;
    }
    return object1.y() < object2.y() ? -1 : 0;
}

void BasePlane::setShowIn(IGameScreen* screen) {
    _showIn = screen;
}

IRegistry* BasePlane::registry() const {
    throw platform::Error();
}

void BasePlane::setRegistry(IRegistry* /*registry*/) {
    throw platform::Error();
}

IShapeCollection& BasePlane::addVisualize(IShapeCollection& collection) {
    if (_isDisposed) {
        throw platform::Error("Never show an object in a disposed plane.");
    }
    const ShapeCollectionPtr owned = platform::shared(&collection); // its former plane may be its only owner
    if (IBasePlane* former = collection.displayAt(); former && former != this) {
        former->removeVisualize(collection);
    }
    // A plane that is not initialised yet leaves this to its own init, which visits the listed
    // collections.
    if (_isInited && !collection.isInited() && !containsItem(_collections, collection)) {
        collection.init(); // which may come back here
    }
    // Checked again because init may have added the collection already; a second entry would
    // update it twice in each pass.
    if (!containsItem(_collections, collection)) {
        collection.setDisplayAt(this);
        _collections.push_back(owned);
        addChild(platform::shared(&collection.container()));
    }
    return collection;
}

ShapeCollectionPtr BasePlane::removeVisualize(IShapeCollection& collection) {
    // Taken first, so that the collection outlives its removal from the list and the tree.
    ShapeCollectionPtr owned = platform::shared(&collection);
    if (swapRemoveItem(_collections, collection)) {
        removeChild(collection.container());
        collection.setDisplayAt(nullptr);
    }
    return owned;
}

void BasePlane::addTouchArea(double width, double height, double alpha) {
    addChild(platform::create<platform::Quad>(width, height))->setAlpha(alpha);
}

void BasePlane::clip(double width, double height, double offsetX, double offsetY, double offWidth, double offHeight) {
    // Converts from the parent's units to the plane's: with x = -100, a scale of 2 and a width of
    // 800, the clip starts at 100 / 2 = 50 and is 400 wide. It is worked out once, so call this
    // again after moving the plane. The scale must not be 0.
    setClipRect(platform::Rectangle{
        -x() / _scale + platform::givenOr(offsetX, 0), -y() / _scale + platform::givenOr(offsetY, 0),
        width / _scale + platform::givenOr(offWidth, 0), height / _scale + platform::givenOr(offHeight, 0)});
}

void BasePlane::init() {
    if (_isInited) {
        return;
    }
    // Set before the visit, so that a collection added by another's init is itself initialised in
    // addVisualize.
    _isInited = true;
    _isDisposed = false;
    // Drops a filter that was set before init; set it afterwards.
    setFilter(nullptr);
    setActivated(true);
    visitBackward(_collections, [](IShapeCollection& collection) { collection.init(); });
}

bool BasePlane::update() {
    const platform::ReleaseScope scope;
    visitForward(_collections, [](IShapeCollection& collection) {
        if (collection.isActivated()) {
            collection.update();
        }
    });
    return true;
}

bool BasePlane::destroy(bool validateDispose) {
    if (_isDestroy) {
        return false;
    }
    const platform::ReleaseScope scope;
    // Set before the teardown, so that a repeated or nested call returns false at once.
    _isDestroy = true;
    if (!_isDisposed) {
        dispose();
    }
    // The list still owns the collections at this point, which keeps them alive for their own
    // destroy below.
    removeChildren(true);
    visitBackward(_collections,
                  [validateDispose](IShapeCollection& collection) { collection.destroy(validateDispose); });
    _collections.clear();
    Container::dispose();
    return true;
}

void BasePlane::render(platform::Painter& painter, const platform::Matrix& matrix, double alpha) {
    if (!_filter) {
        Container::render(painter, matrix, alpha);
        return;
    }
    // The callback holds the painter by reference, so a filter may call it only during this
    // render. Naming Container avoids coming back into this override.
    _filter->render(painter, matrix, alpha, [this, &painter](const platform::Matrix& filtered, double filteredAlpha) {
        Container::render(painter, filtered, filteredAlpha);
    });
}

} // namespace morvik
