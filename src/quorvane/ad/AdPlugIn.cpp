/*
 * Wraps a native extension: its status events are dispatched again as this object's own, and a
 * call either returns the extension's answer or throws.
 */
#include "quorvane/ad/AdPlugIn.h"

namespace quorvane {

AdPlugIn::AdPlugIn(std::string_view extensionId) : _context(platform::ExtensionContext::open(extensionId)) {
    if (_context) {
        _context->addEventListener(platform::StatusEvent::STATUS, this, [this](platform::StatusEvent& status) {
            dispatchEventWith(status.code(), false, status.level());
        });
    }
}

platform::Value AdPlugIn::call(std::string_view function, const platform::Value::List& arguments) const {
    if (!_context) {
        throw platform::Error("The ad plug-in is not there.");
    }
    return _context->call(function, arguments);
}

bool AdPlugIn::affirms(std::string_view function) const {
    try {
        // Only an answer equal to true is a yes; a context that did not open arrives here as the
        // error thrown by call.
        return call(function) == true;
    } catch (const platform::Error&) {
        return false;
    }
}

} // namespace quorvane
