#pragma once

#include "platform/kit/layout/Layout.h"

#include <vector>

namespace platform {

/// Distances from the edges, or from the middle, of the parent. Two opposite ones stretch the item.
struct Anchors {
    double top = NOT_A_NUMBER;
    double right = NOT_A_NUMBER;
    double bottom = NOT_A_NUMBER;
    double left = NOT_A_NUMBER;
    double horizontalCenter = NOT_A_NUMBER;
    double verticalCenter = NOT_A_NUMBER;

    static constexpr Anchors fill() { return {0, 0, 0, 0}; }
};

/// Ties items to the edges. On an axis without anchors an item stays where it is.
class AnchorLayout : public Layout {
public:
    void setAnchors(DisplayObject& item, const Anchors& anchors);
    Anchors anchorsOf(const DisplayObject& item) const;

    Size layOut(std::span<const DisplayObjectPtr> items, Size viewport) override;

private:
    struct Entry {
        Ref<DisplayObject> item;
        Anchors anchors;
    };

    Size measure(std::span<const DisplayObjectPtr> items) const;

    std::vector<Entry> _entries;
};

} // namespace platform
