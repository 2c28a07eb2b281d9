/*
 * Stands in for native extensions with results and failures that a test sets. Each opened context
 * notes its calls in the shared `ScriptedExtension` and keeps its status handler registered there
 * for as long as it lives, so the script has to outlive its contexts.
 */
#include "support/ScriptedExtensions.h"

#include "platform/core/Error.h"

namespace platform {

class ScriptedExtension::Context : public NativeExtension {
public:
    Context(ScriptedExtension& script, Extensions::StatusHandler onStatus)
        : _script(script), _handler(script._statusHandlers.insert(script._statusHandlers.end(), std::move(onStatus))) {}
    ~Context() override { _script._statusHandlers.erase(_handler); }

    Value call(std::string_view function, const Value::List& arguments) override {
        // Noted before the failure check, so that calls that throw are listed too.
        _script.calls.push_back({std::string(function), arguments});
        if (_script.failing.contains(function)) {
            throw Error("The native function failed.");
        }
        const auto result = _script.results.find(function);
        return result == _script.results.end() ? Value() : result->second;
    }

private:
    ScriptedExtension& _script;
    // Stays valid while other contexts open and close, because a list's iterators survive changes
    // to other elements.
    std::list<Extensions::StatusHandler>::iterator _handler;
};

std::unique_ptr<NativeExtension> ScriptedExtension::open(Extensions::StatusHandler onStatus) {
    return std::make_unique<Context>(*this, std::move(onStatus));
}

void ScriptedExtension::sendStatus(const std::string& code, const std::string& level) {
    for (const auto& handler : _statusHandlers) {
        handler(code, level);
    }
}

std::unique_ptr<NativeExtension> ScriptedExtensions::open(std::string_view id, StatusHandler onStatus) {
    const auto found = _installed.find(id);
    return found == _installed.end() ? nullptr : found->second.open(std::move(onStatus));
}

} // namespace platform
