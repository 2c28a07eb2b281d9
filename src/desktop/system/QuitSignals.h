#pragma once

namespace desktop {

/// From now on SIGINT and SIGTERM ask the game to quit, and a closed pipe or socket no longer ends it.
void catchQuitSignals();

/// SIGINT, SIGTERM and SIGHUP end the process, as they do by default.
void releaseQuitSignals();

bool hasQuitSignal();

} // namespace desktop
