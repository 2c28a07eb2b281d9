#pragma once

#include "morvik/display/theme/templates/DefaultTemplate.h"

namespace platform {
class List;
}

namespace quorvane {

/// The frames of all boxes and screens, sized for one stage. Each is a prototype that its user clones.
class Templates {
public:
    explicit Templates(platform::Size stage);

    /// For every box that is given no other.
    const morvik::DefaultTemplatePtr& dialog() const { return _dialog; }
    morvik::GUIDesigner settingsArea() const;
    morvik::DefaultTemplatePtr ratingBox() const;
    /// The content of the promotion box: one game to a page.
    std::shared_ptr<platform::List> promotionList() const;

    morvik::DefaultTemplatePtr mainScreen() const;
    morvik::DefaultTemplatePtr modeScreen() const;
    morvik::DefaultTemplatePtr aboutScreen() const;

private:
    double boxWidth() const;

    platform::Size _stage;
    morvik::DefaultTemplatePtr _dialog;
    morvik::DefaultTemplatePtr _screen;
};

} // namespace quorvane
