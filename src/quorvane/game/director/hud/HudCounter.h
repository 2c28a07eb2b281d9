#pragma once

namespace quorvane {

/// The texts that take turns in the middle of the HUD.
enum class HudCounter { Gain, Orbs, Spheres, BossHp, Charge, None };

} // namespace quorvane
