#pragma once

namespace quorvane {

enum class ShotType {
    /// One of a volley, which keeps to its lane.
    GROUP = 1,
    SINGLE = 2,
};

} // namespace quorvane
