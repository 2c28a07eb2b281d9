/*
 * Passes each line straight to one program-wide sink, which may read the text only during the
 * call.
 */
#include "platform/core/Log.h"

#include <utility>

namespace platform {

namespace {

LogSink logSink;

} // namespace

LogSink setLogSink(LogSink sink) {
    return std::exchange(logSink, std::move(sink));
}

void writeLog(std::string_view line) {
    if (logSink) {
        logSink(line);
    }
}

} // namespace platform
