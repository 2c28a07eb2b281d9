#pragma once

#include "platform/core/Geometry.h"

#include <vector>

namespace morvik {

/// A grid of tiles over the world, one level finer than a tree's deepest nodes. A tile's code is its Morton
/// number: the bits of its column on the even positions, those of its row on the odd ones.
class LeastSegmentHashT {
public:
    LeastSegmentHashT(double width, double height, int maxLevel);

    /// A point outside the world gets the nearest tile.
    int getSegmentFromPosition(double x, double y) const { return getSegmentX(x) | getSegmentY(y); }
    int getSegmentFromPoint(platform::Point point) const { return getSegmentFromPosition(point.x, point.y); }

private:
    void initHashTableX();
    int getSegmentX(double x) const { return spreadBits(x * _inverseTileWidth); }
    int getSegmentY(double y) const { return spreadBits(y * _inverseTileHeight) << 1; }
    int spreadBits(double tile) const;

    std::vector<int> _hashTable;
    double _inverseTileWidth;
    double _inverseTileHeight;
};

} // namespace morvik
