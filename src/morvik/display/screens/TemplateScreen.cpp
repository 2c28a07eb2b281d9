/*
 * Wraps a screen around its own clone of a template and sends children and animation calls on to
 * it. The constructor clones the template, attaches it as the screen's direct child and then
 * listens for its INITIALIZE event. Showing and hiding run the screen's own animation function, if
 * it has one, before the template's.
 */
#include "morvik/display/screens/TemplateScreen.h"

#include <algorithm>

namespace morvik {

TemplateScreen::TemplateScreen(std::string_view name, const std::shared_ptr<BaseTemplate>& prototype,
                               const OptionalDesigner& designer, ITransitionListener* listener)
    : BaseScreen(name, listener),
      _template((prototype ? *prototype : DefaultTemplate::prototypeOr(nullptr)).clone(this, designer)) {
    // Called on BaseScreen by name, since the override here would add the template to itself.
    BaseScreen::addChildAt(_template, 0);
    _template->addEventListener(INITIALIZE, this, &TemplateScreen::templateInitializeHandler);
}

void TemplateScreen::templateInitializeHandler() {
    // Stops listening at the first event, so that the content is laid out only once.
    _template->removeEventListener(INITIALIZE, this, &TemplateScreen::templateInitializeHandler);
}

void TemplateScreen::addChildAt(platform::DisplayObjectPtr child, int index) {
    _template->addChildAt(std::move(child), index);
}

platform::DisplayObjectPtr TemplateScreen::addChildWithResize(platform::DisplayObjectPtr child,
                                                              const RegionNames& names, const Resize& resize) {
    return _template->addChildWithResize(std::move(child), names, resize);
}

bool TemplateScreen::isAnimating() const {
    return _template->isAnimating() || BaseScreen::isAnimating();
}

bool TemplateScreen::startShowAnimation() {
    if (!isCreated()) {
        validate();
    }
    if (showAnimationFunc()) {
        showAnimationFunc()(*this);
    }
    _template->startShowAnimation();
    return true;
}

double TemplateScreen::startHideAnimation() {
    const double own = hideAnimationFunc() ? hideAnimationFunc()(*this) : 0;
    // The longer of the two counts: 0.3 and 0.5 give 0.5.
    return std::max(own, _template->startHideAnimation());
}

} // namespace morvik
