#pragma once

#include "morvik/display/screens/TemplateScreen.h"

namespace morvik {

/// The base of a title screen: the template as its prototype has it, with no title or buttons added.
class WelcomeScreen : public TemplateScreen {
public:
    explicit WelcomeScreen(std::string_view name, const DefaultTemplatePtr& prototype = nullptr,
                           const OptionalDesigner& designer = {}, ITransitionListener* listener = nullptr)
        : TemplateScreen(name, prototype, designer, listener) {}
};

} // namespace morvik
