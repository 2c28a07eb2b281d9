/*
 * Maps a position to a tile's Morton number by looking up the spread bits of its column and row in
 * a table that is built once per grid.
 */
#include "morvik/game/planes/collision/tree/LeastSegmentHashT.h"

#include <algorithm>
#include <cstddef>

namespace morvik {

// The table must be made first, as both tile sizes come from its length: 64 tiles on each axis for
// a depth of 5.
LeastSegmentHashT::LeastSegmentHashT(double width, double height, int maxLevel)
    : _hashTable(std::size_t{2} << maxLevel), _inverseTileWidth(1 / (width / static_cast<double>(_hashTable.size()))),
      _inverseTileHeight(1 / (height / static_cast<double>(_hashTable.size()))) {
    initHashTableX();
}

// Runs upward, because a tile builds on the entry of its half: 5 takes entry 2, which is 4, and
// becomes 4 << 2 | 1 = 17, binary 10001.
void LeastSegmentHashT::initHashTableX() {
    for (std::size_t tile = 1; tile < _hashTable.size(); ++tile) {
        _hashTable[tile] = _hashTable[tile >> 1] << 2 | static_cast<int>(tile & 1);
    }
}

int LeastSegmentHashT::spreadBits(double tile) const {
    // Clamped before the cast, which is undefined for a double out of range. With 64 tiles, 70.2
    // gives 63, and -3 or NaN gives 0.
    const auto lastTile = static_cast<double>(_hashTable.size() - 1);
    return _hashTable[tile > 0 ? static_cast<std::size_t>(std::min(tile, lastTile)) : 0];
}

} // namespace morvik
