/*
 * Shows leaderboards as a list of names and hands out the id of the chosen one. The constructor
 * fills the list from the rows, and `templateInitializeHandler` selects the first row and adds the
 * list to the box. After that the selection in the list is the only state, which
 * `selectedLeaderboardID` reads at the time of the call.
 */
#include "morvik/display/responses/LeaderboardListBox.h"

namespace morvik {

LeaderboardListBox::LeaderboardListBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer,
                                       std::string_view title, platform::Value::List leaderBoardData,
                                       std::string_view confirmButtonLabel, std::string_view cancelButtonLabel)
    : BaseResponseBox(prototype, designer), _list(platform::create<platform::List>()) {
    getTemplate()
        .setTitle(textOr(title, "Leaderboard"))
        .setResponseArea(
            {leftResponse(textOr(cancelButtonLabel, "Close")), rightResponse(textOr(confirmButtonLabel, "Show"))});
    _list->setDataProvider(platform::create<platform::ListCollection>(std::move(leaderBoardData)));
    _list->setItemRendererFactory(defaultItemRendererFactory);
}

std::optional<std::string> LeaderboardListBox::selectedLeaderboardID() {
    // A negative index means that no row is selected. This makes the getter change the list, which
    // is why it is not const.
    if (_list->selectedIndex() < 0) {
        _list->setSelectedIndex(0);
    }
    const platform::Value id = _list->selectedItem()["id"];
    // An id that is none becomes an empty optional; any other value is returned as text.
    return id.isNone() ? std::nullopt : std::optional(id.toText());
}

std::shared_ptr<platform::ItemRenderer> LeaderboardListBox::defaultItemRendererFactory() {
    auto renderer = platform::create<platform::ListItemRenderer>();
    renderer->labelFunction = [](const platform::Value& row) { return platform::defaultItemLabel(row["name"]); };
    return renderer;
}

void LeaderboardListBox::templateInitializeHandler() {
    BaseResponseBox::templateInitializeHandler();
    _list->setSelectable(true);
    _list->setSelectedIndex(0);
    addChildWithResize(_list, Highlight::CONTENT);
}

} // namespace morvik
