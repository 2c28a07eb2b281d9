#pragma once

#include "morvik/display/responses/social/ShareBox.h"

namespace morvik {

/// Shares through the browser, and is never displayed itself.
class WebShareBox : public ShareBox {
public:
    /// `params` is the whole address of a share dialog or a tweet intent.
    WebShareBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view type,
                std::shared_ptr<Params> params);

    /// Opens the address, which counts as a success; when that cannot work, an alert says why.
    BaseResponseBox* show(bool isModal = true,
                          const platform::DisplayObjectFactory& customOverlayFactory = {}) override;
};

} // namespace morvik
