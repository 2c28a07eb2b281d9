// The side of FacebookGameService that faces its list.

#include "morvik/display/GUIUtil.h"
#include "morvik/display/responses/social/FacebookMentionResponseBox.h"
#include "morvik/services/api/facebook/FacebookGraphicAPI.h"
#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"
#include "platform/kit/buttons/Check.h"
#include "platform/kit/list/List.h"

#include <algorithm>

namespace morvik {
namespace {

/// It takes no touches, so that a tap on it toggles its row.
platform::DisplayObjectPtr createSelectionMark() {
    auto check = platform::create<platform::Check>();
    check->addStyleName(*FacebookGameService::CHECK_STYLE_NAME);
    check->setTouchable(false);
    return check;
}

} // namespace

std::shared_ptr<FacebookUserScoreData>
FacebookGameService::getDummyUserData(std::string_view userName, std::uint32_t score,
                                      IListItemData::AccessoryFactory accessoryFactory) {
    const platform::Value::Map data{{"user", platform::Value::Map{{"name", userName}}}, {"score", score}};
    return platform::create<FacebookUserScoreData>(FacebookUserData::NO_INDEX, nullptr, data, false,
                                                   std::move(accessoryFactory));
}

MentionBoxFactory FacebookGameService::createMentionResponseBoxFunc(DefaultTemplatePtr prototype,
                                                                    OptionalDesigner designer,
                                                                    std::shared_ptr<FacebookOAuth> oauth,
                                                                    std::shared_ptr<platform::List> list,
                                                                    std::uint32_t limit) {
    list->setItemRendererStyleName(*MENTION_ITEM_RENDERER_STYLE_NAME);
    return [prototype = std::move(prototype), designer = std::move(designer),
            login = platform::Ref<FacebookOAuth>(oauth), list = std::move(list), limit] {
        auto box = platform::create<FacebookMentionResponseBox>(prototype, designer, "Mention Friends", list);
        const auto showBox = platform::guarded(box.get(), [&waiting = *box] {
            constexpr double ROW_HEIGHT = 50;
            if (!waiting.isDisposed()) { // its share box may have closed meanwhile
                waiting.irHeight = ROW_HEIGHT;
                waiting.show();
            }
        });
        platform::create<FacebookGameService>(
            *login, FacebookGameServiceOptions{.list = list.get(), .onAPICompletedFunc = showBox})
            ->requestTaggableFriends(false, limit);
        return box;
    };
}

void FacebookGameService::showFriendScores(const platform::Value::List& elements) {
    std::vector<std::shared_ptr<FacebookUserScoreData>> friends;
    for (const platform::Value& element : elements) {
        const int rank = static_cast<int>(friends.size()) + 1;
        const auto& row = friends.emplace_back(platform::create<FacebookUserScoreData>(
            rank, _defaultTexture, element, true, scoreAccessoryFactory(), _listUpdateListener.get()));
        if (_withProfilePicture && FacebookGraphicAPI::isUsableID(row->id)) {
            FacebookGraphicAPI::getProfilePicture(*_oauth, true, row->id, {}, false, row);
        }
    }
    std::ranges::stable_sort(friends, std::ranges::greater(), [](const auto& row) { return row->score; });

    const auto header = getDummyUserData("", FacebookUserScoreData::NO_SCORE, scoreAccessoryFactory());
    friends.insert(friends.begin(), header);
    showRows({friends.begin(), friends.end()});
}

void FacebookGameService::showTaggableFriends(const platform::Value::List& elements) {
    std::vector<std::shared_ptr<FacebookUserData>> friends;
    for (const platform::Value& element : elements) {
        // A row owns its service through its factory, as the service may be the one to redraw it.
        const auto factory = [self = platform::shared(this)](IListItemData&) { return createSelectionMark(); };
        const auto& row = friends.emplace_back(platform::create<FacebookUserData>(
            FacebookUserData::NO_INDEX, _defaultTexture, element, false, factory, _listUpdateListener.get()));
        row->setAccessoryPropertyName("isSelected");
        row->setAccessoryPropertyFunction(
            [](const IListItemData& item) { return dynamic_cast<const FacebookUserData&>(item).isSelected; });
    }
    std::ranges::stable_sort(friends, std::ranges::less(), &FacebookUserData::name);
    showRows({friends.begin(), friends.end()});
}

/// Fills the list's own collection, since a mention box searches that one.
void FacebookGameService::showRows(platform::Value::List rows) {
    if (!_list) {
        return;
    }
    const auto collection =
        _list->dataProvider() ? _list->dataProvider() : platform::create<platform::ListCollection>();
    _list->setDataProvider(nullptr);
    collection->setItems(std::move(rows));
    _list->setDataProvider(collection);
}

void FacebookGameService::onListItemDataUpdated(IListItemData& /*item*/) {
    if (_list && _list->dataProvider()) {
        showRows(_list->dataProvider()->items());
    }
}

IListItemData::AccessoryFactory FacebookGameService::scoreAccessoryFactory() {
    return [self = platform::shared(this)](IListItemData& row) {
        return self->createScoreAccessory(dynamic_cast<FacebookUserScoreData&>(row));
    };
}

platform::DisplayObjectPtr FacebookGameService::createScoreAccessory(const FacebookUserScoreData& row) {
    if (row.hasScore()) {
        return GUIUtil::createGUIButton(nullptr, std::to_string(row.score), *SCORE_BUTTON_STYLE_NAME);
    }
    const auto invite = [this] {
        dispatchEventWith(INVITE_FRIENDS, false, _list ? _list->selectedItem() : platform::Value());
    };
    return GUIUtil::createGUIButton(nullptr, "Share", *SHARE_BUTTON_STYLE_NAME, {this, invite});
}

} // namespace morvik
