#pragma once

namespace quorvane {

/// Marks an object that flying objects can hit: the keeper, or a boss.
class IBlocker {
public:
    virtual ~IBlocker() = default;
};

} // namespace quorvane
