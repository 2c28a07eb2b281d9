#pragma once

#include "morvik/display/responses/SimpleBox.h"
#include "platform/kit/list/List.h"

namespace morvik {

/// Shows promoted games, one on each page of a list. "Visit" opens the link of the game shown and leaves the box open.
class PromoteResponseBox : public SimpleBox {
public:
    /// The items of `list` are `SimpleListItemData` that store their web address as a `std::string`.
    PromoteResponseBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                       const std::shared_ptr<platform::List>& list, bool autoFitContent = false,
                       std::string_view buttonLabel = {});

    void templateInitializeHandler() override;

private:
    void visitHandler();

    std::shared_ptr<platform::List> _list;
};

} // namespace morvik
