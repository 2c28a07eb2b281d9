#pragma once

namespace quorvane {

class BaseScript;

/// The analytics events of a game. Without an analytics queue nothing is sent.
class GameAnalytics {
public:
    GameAnalytics() = delete;

    static void reportStart(BaseScript& script);
    /// A ranked game also reports its results.
    static void reportCompletion(BaseScript& script);
    static void reportExit(BaseScript& script);
};

} // namespace quorvane
