/*
 * Shows a list of games, with a button that leaves the box and one that visits the game on the
 * current page. When the list snaps to pages, `templateInitializeHandler` makes each row as large
 * as a page. `visitHandler` depends on that: it uses the horizontal page index directly as the
 * index of the item.
 */
#include "morvik/display/responses/PromoteResponseBox.h"

#include "morvik/data/renderers/SimpleListItemData.h"
#include "morvik/display/components/lists/SimpleListItemRenderer.h"
#include "platform/host/Browser.h"
#include "platform/host/Host.h"
#include "platform/web/WebAddress.h"

namespace morvik {

PromoteResponseBox::PromoteResponseBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer,
                                       std::string_view title, const std::shared_ptr<platform::List>& list,
                                       bool autoFitContent, std::string_view buttonLabel)
    : SimpleBox(prototype, designer, title, list, autoFitContent), _list(list) {
    // A renderer factory that the caller has already set is kept.
    if (!list->itemRendererFactory()) {
        list->setItemRendererFactory([] { return platform::create<SimpleListItemRenderer>(); });
    }
    // The base constructor has already set a response area with its own default button. This sets
    // it again, with "Back" unless another label is given, and "Visit" to its right.
    setButtons(textOr(buttonLabel, "Back"),
               {DefaultTemplate::getResponseData(nullptr, "Visit", *ResponseData::RIGHT_RESPONSE_STYLE,
                                                 {this, &PromoteResponseBox::visitHandler})});
    addRefreshList(*list);
}

void PromoteResponseBox::templateInitializeHandler() {
    SimpleBox::templateInitializeHandler();
    if (!_list->snapToPages()) {
        return;
    }
    const platform::Rectangle& content = designer().content();
    // An auto-fitted box takes its page size from the list, any other from the content area of the
    // designer. The set-up function below holds a copy of the size, because it runs for rows made
    // after this method has returned.
    const platform::Size page = _autoFitContent ? _list->size() : platform::Size{content.width, content.height};
    _list->setPageWidth(page.width);
    _list->setPageHeight(page.height);
    _list->addItemRendererSetup([page](platform::ItemRenderer& row) { row.setSize(page.width, page.height); });
}

void PromoteResponseBox::visitHandler() {
    const auto& games = _list->dataProvider();
    const int page = _list->horizontalPageIndex();
    // With three games, pages 0 to 2 go on and page 3 stops here, as does a list without a data
    // provider.
    if (!games || page >= games->length()) {
        return;
    }
    const auto game = games->itemAt(page).object<SimpleListItemData>();
    const std::string* link = game ? game->storageAs<std::string>() : nullptr;
    // The link comes from a web reply, so it must not be able to start anything but a browser.
    if (link && platform::isWebAddress(*link)) {
        platform::host().browser().open(*link);
    }
}

} // namespace morvik
