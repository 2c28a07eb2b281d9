#pragma once

#include "platform/extension/ExtensionContext.h"

#include <memory>

namespace quorvane {

/// An ad network's plug-in, reached as a native extension; docs/services.md lists what each must answer.
/// Its statuses are dispatched as events named by their code, with the level as their data.
class AdPlugIn : public platform::EventDispatcher {
public:
    explicit AdPlugIn(std::string_view extensionId);

    /// An error when the plug-in is not there or the call fails.
    platform::Value call(std::string_view function, const platform::Value::List& arguments = {}) const;

    /// Asks a yes-or-no question; a failure counts as no.
    bool affirms(std::string_view function) const;

private:
    std::shared_ptr<platform::ExtensionContext> _context;
};

} // namespace quorvane
