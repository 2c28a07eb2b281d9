#pragma once

#include "morvik/display/responses/ContentBox.h"
#include "morvik/services/api/facebook/ActionMessage.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {
class ItemRenderer;
class LayoutGroup;
class List;
class ListCollection;
class TextInput;
} // namespace platform

namespace morvik {

class FacebookUserData;

/// A searchable list of friends, from which some are picked to be mentioned in a post. A search only hides rows:
/// those picked among them stay picked. The box outlives its closing, so that it can be shown again.
class FacebookMentionResponseBox : public ContentBox {
public:
    static constexpr int MAX_SELECTION = 10;

    /// The friends are whatever the list's present collection holds, now or later.
    FacebookMentionResponseBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer,
                               std::string_view title, std::shared_ptr<platform::List> list = nullptr,
                               bool autoFitContent = false, double contentWidth = platform::NOT_A_NUMBER,
                               double contentHeight = platform::NOT_A_NUMBER);

    platform::List& list() const { return *_list; }
    int numMentions() const;
    /// The message with the picked friends, in the order of the list.
    ActionMessage getActionMessage(std::string_view message) const;

    /// Leaves the list undisposed, for its owner.
    void dispose() override;

    /// Of the rows; not-a-number leaves it to them.
    double irHeight = platform::NOT_A_NUMBER;

protected:
    void onCreated() override;
    void leftButtonTriggerHandler() override;
    void rightButtonTriggerHandler() override;

private:
    void buildContent(platform::LayoutGroup& group);
    std::shared_ptr<platform::ItemRenderer> createRow();
    std::vector<std::shared_ptr<FacebookUserData>> friends() const;
    void search();
    void toggle(FacebookUserData& user);

    std::shared_ptr<platform::List> _list;
    std::shared_ptr<platform::ListCollection> _allRows;
    std::shared_ptr<platform::TextInput> _searchField;
    std::set<std::string> _confirmedIDs; // as of the last "Done"
};

} // namespace morvik
