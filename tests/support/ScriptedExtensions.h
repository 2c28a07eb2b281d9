#pragma once

#include "platform/host/Extensions.h"

#include <list>
#include <map>
#include <set>
#include <vector>

namespace platform {

/// The native side of one extension, as a test scripts it.
class ScriptedExtension {
public:
    struct Call {
        std::string function;
        Value::List arguments;

        friend bool operator==(const Call&, const Call&) = default;
    };

    std::unique_ptr<NativeExtension> open(Extensions::StatusHandler onStatus);

    /// Reaches every open context at the next frame.
    void sendStatus(const std::string& code, const std::string& level = {});

    /// What each function returns; one that is not listed returns the absent value.
    std::map<std::string, Value, std::less<>> results;
    /// The functions that throw.
    std::set<std::string, std::less<>> failing;
    std::vector<Call> calls;

private:
    class Context;

    std::list<Extensions::StatusHandler> _statusHandlers;
};

/// A device has no extension until the test installs one.
class ScriptedExtensions : public Extensions {
public:
    ScriptedExtension& install(const std::string& id) { return _installed[id]; }

    std::unique_ptr<NativeExtension> open(std::string_view id, StatusHandler onStatus) override;

private:
    std::map<std::string, ScriptedExtension, std::less<>> _installed;
};

} // namespace platform
