#pragma once

#include "morvik/display/responses/BaseResponseBox.h"
#include "platform/kit/buttons/Button.h"

namespace quorvane {

/// "Support Our Game": rate it, share it, or look at our other games. It stays open under what its buttons show.
class HelpUsResponseBox : public morvik::BaseResponseBox {
public:
    explicit HelpUsResponseBox(const morvik::DefaultTemplatePtr& prototype = nullptr,
                               const morvik::OptionalDesigner& designer = {}, std::string_view title = {});

    void templateInitializeHandler() override;

    std::shared_ptr<platform::Button> btnRating;
    std::shared_ptr<platform::Button> btnFacebook;
    std::shared_ptr<platform::Button> btnTwitter;
    std::shared_ptr<platform::Button> btnMoreGame;
};

} // namespace quorvane
