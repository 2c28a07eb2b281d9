#pragma once

namespace quorvane {

/// The time of day, or the boss mission, that the court is in. The numbers are reported to analytics.
enum class CourtStatus {
    NONE = -1,
    STATUS_DAY = 1,
    STATUS_DAWN = 2,
    STATUS_NIGHT = 4,
    /// Footballs once more, before a boss.
    STATUS_PURPLE = 8,
    /// Trade shots with Grumo.
    STATUS_DOOM_ZENTHRA_ADVOID = 16,
    /// Win the duel against Vexil.
    STATUS_DOOM_ZENTHRA_FIGHT = 32,
    /// Catch orbs in a row under Oblivar.
    STATUS_DOOM_COLLECT_LORB = 64,
    /// Collect spheres among Zarnok's shots.
    STATUS_DOOM_COLLECT_SOLLUM = 128,
};

} // namespace quorvane
