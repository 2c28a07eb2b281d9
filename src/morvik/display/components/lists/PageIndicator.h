#pragma once

#include "morvik/constants/Style.h"
#include "platform/core/Callback.h"
#include "platform/kit/layout/TiledLayout.h"
#include "platform/kit/list/List.h"
#include "platform/kit/range/PageIndicator.h"

#include <memory>
#include <optional>

namespace morvik {

/// Turns a list into pages and follows them; picking a symbol turns to its page.
///
///     list->setLayout(indicator->createLayout());
///     indicator->bindTo(*list);
class PageIndicator : public platform::PageIndicator {
public:
    /// Tiles in rows for `HORIZONTAL`, in columns for `VERTICAL`.
    std::shared_ptr<platform::TiledLayout>
    createLayout(Style layoutDirection = Style::HORIZONTAL,
                 platform::Paging scrollDirection = platform::Paging::Horizontal);

    /// The list keeps the indicator from then on, so one that is never shown needs no other owner. The pages are
    /// counted once, when the list is first drawn. A list without a layout is an error.
    void bindTo(platform::List& list);

    platform::Callback<std::shared_ptr<platform::TiledRowsLayout>()> tiledRowsLayoutFactory =
        defaultTiledRowsLayoutFactory;
    platform::Callback<std::shared_ptr<platform::TiledColumnsLayout>()> tiledColumnsLayoutFactory =
        defaultTiledColumnsLayoutFactory;

protected:
    static std::shared_ptr<platform::TiledRowsLayout> defaultTiledRowsLayoutFactory();
    static std::shared_ptr<platform::TiledColumnsLayout> defaultTiledColumnsLayoutFactory();

private:
    void findDirection(const platform::Layout& layout);
    int alongPages(int horizontal, int vertical) const;
    void countPages();
    void followList();
    void turnToSelectedPage();

    platform::Ref<platform::List> _list;
    std::optional<Style> _direction;
};

} // namespace morvik
