#pragma once

#include "morvik/display/screens/BaseScreen.h"
#include "morvik/display/theme/templates/DefaultTemplate.h"
#include "morvik/display/theme/templates/ITemplateListener.h"

namespace morvik {

/// A screen that wears a clone of a template. A subclass lays out its content in `templateInitializeHandler`.
class TemplateScreen : public BaseScreen, public virtual ITemplateListener {
public:
    /// Without a prototype, `DefaultTemplate::PROTOTYPE` is cloned.
    explicit TemplateScreen(std::string_view name, const std::shared_ptr<BaseTemplate>& prototype = nullptr,
                            const OptionalDesigner& designer = {}, ITransitionListener* listener = nullptr);

    BaseTemplate& getTemplate() const { return *_template; }
    GUIDesigner& designer() const { return _template->designer(); }

    /// An override calls this first.
    void templateInitializeHandler() override;

    // Children go into the template.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        return _template->addChild(std::move(child));
    }
    void addChildAt(platform::DisplayObjectPtr child, int index) override;
    platform::DisplayObjectPtr addChildWithResize(platform::DisplayObjectPtr child, const RegionNames& names = {},
                                                  const Resize& resize = {}) override;

    // The screen's own animation and the template's play together. Unlike other screens, it stays touchable.
    bool isAnimating() const override;
    bool startShowAnimation() override;
    double startHideAnimation() override;

private:
    std::shared_ptr<BaseTemplate> _template;
};

} // namespace morvik
