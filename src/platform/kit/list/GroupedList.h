/*
 * Declares a list whose places have two parts, a group and an index within it. The base class
 * drives it through the overrides below, which look up items, build the rows and respond to the
 * collection's events.
 */
#pragma once

#include "platform/kit/list/ListBase.h"
#include "platform/kit/list/ListCollection.h"

namespace platform {

/// Rows in groups, each of which may have a header and a footer.
class GroupedList : public ListBase {
public:
    static inline Global<StyleProvider<GroupedList>> globalStyleProvider;
    static constexpr std::string_view INSET_STYLE = "kit-inset-grouped-list";
    static constexpr std::string_view INSET_HEADER_STYLE = "kit-inset-group-header";
    static constexpr std::string_view INSET_FOOTER_STYLE = "kit-inset-group-footer";

    const std::shared_ptr<HierarchicalCollection>& dataProvider() const { return _data; }
    /// Another collection clears the selection.
    void setDataProvider(std::shared_ptr<HierarchicalCollection> data);

    void setHeaderRendererStyleName(std::string_view name);
    void setFooterRendererStyleName(std::string_view name);

    /// -1 for none.
    int selectedGroupIndex() const { return selection().group; }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    // Null if there is no such place. The pointer leads into the collection's own storage, so it
    // must not be kept beyond a change of the data.
    const Value* itemAt(Place place) const override;
    void buildRows() override;
    void handleDataChange() override;
    void handleItemUpdate(Event& event) override;
    std::shared_ptr<ItemRenderer> createDefaultRenderer() const override { return create<GroupedListItemRenderer>(); }

private:
    void addCaption(const Value& data, std::string_view styleName);

    // Shared with the caller; may be null, which gives a list without rows.
    std::shared_ptr<HierarchicalCollection> _data;
    // The headers and footers of the last build, kept so that the next one can remove and dispose
    // them.
    std::vector<DisplayObjectPtr> _captions;
    std::string _headerStyleName;
    std::string _footerStyleName;
};

} // namespace platform
