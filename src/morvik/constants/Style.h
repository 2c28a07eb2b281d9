#pragma once

namespace morvik {

/// The direction in which a run of objects, a list or its pages go.
enum class Style { HORIZONTAL, VERTICAL };

} // namespace morvik
