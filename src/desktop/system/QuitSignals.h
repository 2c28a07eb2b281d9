#pragma once

namespace desktop {

/// From now on SIGINT and SIGTERM ask the game to quit, and a closed pipe or socket no longer ends it.
void catchQuitSignals();

bool hasQuitSignal();

} // namespace desktop
