/*
 * Opens a native extension, passes calls to it and turns its status reports into events posted to
 * the runtime.
 */
#include "platform/extension/ExtensionContext.h"

#include "platform/host/Extensions.h"
#include "platform/stage/Runtime.h"

namespace platform {

std::shared_ptr<ExtensionContext> ExtensionContext::open(std::string_view id) {
    auto context = create<ExtensionContext>();
    // The handler holds a bare pointer, which suffices because the context owns the native side
    // and no status comes once that is destroyed.
    context->_native = host().extensions().open(id, std::bind_front(&ExtensionContext::postStatus, context.get()));
    return context->_native ? context : nullptr;
}

ExtensionContext::ExtensionContext() = default;
ExtensionContext::~ExtensionContext() = default;

Value ExtensionContext::call(std::string_view function, const Value::List& arguments) {
    if (!_native) {
        throw Error("The extension context was disposed.");
    }
    return _native->call(function, arguments);
}

void ExtensionContext::dispose() {
    _native.reset();
    removeEventListeners();
}

void ExtensionContext::postStatus(const std::string& code, const std::string& level) {
    // Captured by value, as the strings are only references here and the event is dispatched
    // later.
    runtime().post(guarded(this, [this, code, level] { dispatchEvent(StatusEvent(code, level)); }));
}

} // namespace platform
