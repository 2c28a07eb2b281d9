/*
 * Stands between the log and its sink, keeping lines in their order until they are released or
 * dropped.
 */
#include "desktop/HeldLog.h"

#include <utility>

namespace desktop {

HeldLog::HeldLog(platform::LogSink sink) : _sink(std::move(sink)) {
    // The lambda holds `this`, so the destructor must replace it.
    platform::setLogSink([this](std::string_view line) {
        if (_isHolding) {
            _lines.emplace_back(line);
        } else {
            _sink(line);
        }
    });
}

HeldLog::~HeldLog() {
    platform::setLogSink(_sink);
}

void HeldLog::release() {
    _isHolding = false;
    for (const std::string& line : std::exchange(_lines, {})) {
        _sink(line);
    }
}

void HeldLog::drop() {
    _isHolding = false;
    _lines.clear();
}

} // namespace desktop
