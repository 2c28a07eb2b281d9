#pragma once

#include "platform/core/Log.h"

#include <string>
#include <vector>

namespace desktop {

/// Holds back the log lines of a start until it is known not to fail, so that a start that fails says only why. What
/// it would have played with, such as where its app links would have gone, means nothing once it does not play.
class HeldLog {
public:
    /// From now on the log's lines are held, to go to `sink` later.
    explicit HeldLog(platform::LogSink sink);
    HeldLog(const HeldLog&) = delete;
    HeldLog& operator=(const HeldLog&) = delete;
    /// The log goes to `sink` directly again, and what is still held is lost.
    ~HeldLog();

    /// Writes the lines held so far, and from now on each line at once.
    void release();
    /// Forgets the lines held so far, and from now on writes each line at once.
    void drop();

private:
    platform::LogSink _sink;
    std::vector<std::string> _lines;
    bool _isHolding = true;
};

} // namespace desktop
