#pragma once

#include "morvik/game/cycle/NodeCycle.h"

namespace morvik {

/// A registry that accepts everything and keeps nothing. As an object's bin, it keeps the object out of the pools.
class RubbishBin : public NodeCycle {
protected:
    void registerAt(CyclePtr /*item*/, std::size_t /*index*/) override {}
};

} // namespace morvik
