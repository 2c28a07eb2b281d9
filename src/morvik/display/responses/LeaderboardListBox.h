#pragma once

#include "morvik/display/responses/BaseResponseBox.h"
#include "platform/kit/list/List.h"

#include <optional>
#include <string>

namespace morvik {

/// Lets the player pick a leaderboard.
class LeaderboardListBox : public BaseResponseBox {
public:
    /// Each row of `leaderBoardData` is a map with the entries "id" and "name".
    LeaderboardListBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                       platform::Value::List leaderBoardData, std::string_view confirmButtonLabel = {},
                       std::string_view cancelButtonLabel = {});

    platform::List& list() const { return *_list; }
    /// Selects the first row when none is selected. None for a box without rows.
    std::optional<std::string> selectedLeaderboardID();

    static std::shared_ptr<platform::ItemRenderer> defaultItemRendererFactory();

    void templateInitializeHandler() override;

private:
    std::shared_ptr<platform::List> _list;
};

} // namespace morvik
