#pragma once

namespace desktop {

/// From now on SIGINT and SIGTERM ask the game to quit, and a closed pipe or socket no longer ends it.
void catchQuitSignals();

/// SIGINT and SIGTERM end the process again, as they do before `catchQuitSignals`.
void releaseQuitSignals();

bool hasQuitSignal();

} // namespace desktop
