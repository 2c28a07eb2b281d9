#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Number.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

using LogSink = Callback<void(std::string_view line)>;

/// Sends log lines to `sink` (none drops them) and returns the sink that had them before.
LogSink setLogSink(LogSink sink);

void writeLog(std::string_view line);

/// Logs one line made of texts, numbers and flags, separated by single blanks.
template <class... Parts>
void logLine(const Parts&... parts) {
    std::string line;
    const auto append = [&line]<class Part>(const Part& part) {
        if constexpr (std::is_same_v<Part, bool>) {
            line += part ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<Part>) {
            line += numberToText(static_cast<double>(part));
        } else {
            line += part;
        }
        line += ' ';
    };
    (append(parts), ...);
    line.pop_back();
    writeLog(line);
}

} // namespace platform
