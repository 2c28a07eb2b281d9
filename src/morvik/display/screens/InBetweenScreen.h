#pragma once

#include "morvik/display/screens/TemplateScreen.h"
#include "platform/kit/buttons/Button.h"

namespace morvik {

/// A menu screen: a title, a back button and, if given, a next button. Alone, the back button is centred.
class InBetweenScreen : public TemplateScreen {
public:
    InBetweenScreen(std::string_view name, std::string_view title, std::shared_ptr<platform::Button> btnBack,
                    std::shared_ptr<platform::Button> btnNext = nullptr, const DefaultTemplatePtr& prototype = nullptr,
                    const OptionalDesigner& designer = {}, ITransitionListener* listener = nullptr);

    DefaultTemplate& getTemplate() const { return static_cast<DefaultTemplate&>(TemplateScreen::getTemplate()); }
    platform::Button* btnBack() const { return _btnBack.get(); }
    platform::Button* btnNext() const { return _btnNext.get(); }

private:
    std::shared_ptr<platform::Button> _btnBack;
    std::shared_ptr<platform::Button> _btnNext;
};

} // namespace morvik
