/*
 * Passes name, prototype, designer and listener to the template screen base, then gives the cloned
 * template its title and buttons.
 */
#include "morvik/display/screens/InBetweenScreen.h"

namespace morvik {

InBetweenScreen::InBetweenScreen(std::string_view name, std::string_view title,
                                 std::shared_ptr<platform::Button> btnBack, std::shared_ptr<platform::Button> btnNext,
                                 const DefaultTemplatePtr& prototype, const OptionalDesigner& designer,
                                 ITransitionListener* listener)
    : TemplateScreen(name, prototype, designer, listener), _btnBack(std::move(btnBack)), _btnNext(std::move(btnNext)) {
    // Tests the member, since the parameter has been moved from and is null by now.
    getTemplate().setTitle(title).setResponseArea(_btnNext ? Responses{_btnBack, _btnNext} : Responses{_btnBack});
}

} // namespace morvik
