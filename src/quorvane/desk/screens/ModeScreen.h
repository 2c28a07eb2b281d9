#pragma once

#include "morvik/data/renderers/IListItemDataListener.h"
#include "morvik/display/screens/InBetweenScreen.h"

namespace morvik {
class DrillDownList;
class FacebookFriendScoreView;
class SimpleListItemData;
} // namespace morvik

namespace quorvane {

/// A page for each mode, over the friends' scores. The world wires "Back" and "GO!".
class ModeScreen : public morvik::InBetweenScreen, public morvik::IListItemDataListener {
public:
    ModeScreen(std::string_view name, std::string_view title, const morvik::DefaultTemplatePtr& prototype = nullptr,
               const morvik::OptionalDesigner& designer = {}, morvik::ITransitionListener* listener = nullptr);

    /// The pager of the modes.
    morvik::DrillDownList& list() const { return *_list; }
    /// The mode on the page shown; see `createGameModes`.
    const morvik::SimpleListItemData& currentData() const;

    void templateInitializeHandler() override;
    void onListItemDataUpdated(morvik::IListItemData& item) override;

protected:
    void onCreated() override;
    void onAddedToStage() override;

    /// Turns to the tutorial until that has been finished, and from then on past it.
    virtual void initListIndex();
    virtual void showLoveMsgHandler();

private:
    void createPager();
    void createFriendsStrip();
    void loadFriendScores(bool isSilence);
    void placePagerAndStrip();
    void placeHeart();

    std::shared_ptr<morvik::DrillDownList> _list;
    std::shared_ptr<morvik::FacebookFriendScoreView> _fbView;
};

} // namespace quorvane
