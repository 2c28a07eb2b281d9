#pragma once

#include "bake/Meter.h"

namespace bake {

/// Brings a raw take to its target length and loudness, with its peaks held under full scale.
/// What rings on after a loop's end is folded into its start; any other sound starts at once and fades out.
/// Fails when the take is plainly longer or shorter than the target.
Sound master(Sound take, const SoundTarget& target);

} // namespace bake
