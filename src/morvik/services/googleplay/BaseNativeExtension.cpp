#include "morvik/services/googleplay/BaseNativeExtension.h"

#include "platform/core/Log.h"

namespace morvik {

std::shared_ptr<platform::ExtensionContext> BaseNativeExtension::createExtContext(std::string_view extensionID) {
    auto context = platform::ExtensionContext::open(extensionID);
    if (!context) {
        platform::logLine("[Morvik] Cannot construct the context of the extension", extensionID);
    }
    return context;
}

BaseNativeExtension::BaseNativeExtension(std::shared_ptr<platform::ExtensionContext> context, bool isDebugMode,
                                         std::string debugTag)
    : _context(std::move(context)), _isDebugMode(isDebugMode), _debugTag(std::move(debugTag)) {
    try {
        _isSupported = this->context().call("isSupported") == true;
    } catch (const platform::Error& error) {
        debugTrace(error.what());
    }
    if (_context) {
        _context->addEventListener(platform::StatusEvent::STATUS, this, &BaseNativeExtension::statusHandler);
    } else {
        reportError("Cannot Construct Context");
    }
}

void BaseNativeExtension::dispose() {
    attempt([this] { context().dispose(); });
}

void BaseNativeExtension::statusHandler(platform::StatusEvent& event) {
    traceStatus(event);
    dispatchEventWith(event.code());
}

std::optional<platform::Value> BaseNativeExtension::call(std::string_view function,
                                                         const platform::Value::List& arguments) {
    std::optional<platform::Value> result;
    attempt([&] { result = context().call(function, arguments); });
    return result;
}

platform::ExtensionContext& BaseNativeExtension::context() const {
    if (!_context) {
        throw platform::Error("The extension has no context.");
    }
    return *_context;
}

void BaseNativeExtension::traceStatus(const platform::StatusEvent& event) const {
    debugTrace("Connection Status: " + event.code() + " " + event.level());
}

void BaseNativeExtension::debugTrace(std::string_view message) const {
    if (_isDebugMode) {
        platform::logLine(_debugTag, message);
    }
}

void BaseNativeExtension::reportError(const std::string& text) {
    debugTrace(text);
    dispatchEvent(platform::ErrorEvent(platform::ErrorEvent::ERROR, text));
}

} // namespace morvik
