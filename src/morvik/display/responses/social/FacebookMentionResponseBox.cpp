#include "morvik/display/responses/social/FacebookMentionResponseBox.h"

#include "morvik/data/renderers/facebook/FacebookUserData.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/lists/facebook/FacebookListItemRenderer.h"
#include "morvik/display/responses/social/ThemeIcon.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "platform/core/Text.h"
#include "platform/kit/edit/TextInput.h"
#include "platform/kit/layout/AnchorLayout.h"
#include "platform/kit/layout/LayoutGroup.h"
#include "platform/kit/list/List.h"

#include <fmt/core.h>

#include <algorithm>

namespace morvik {

FacebookMentionResponseBox::FacebookMentionResponseBox(const DefaultTemplatePtr& prototype,
                                                       const OptionalDesigner& designer, std::string_view title,
                                                       std::shared_ptr<platform::List> list, bool autoFitContent,
                                                       double contentWidth, double contentHeight)
    : ContentBox(prototype, designer, title, platform::create<platform::LayoutGroup>(), autoFitContent, contentWidth,
                 contentHeight),
      _list(list ? std::move(list) : platform::create<platform::List>()),
      _searchField(platform::create<platform::TextInput>()) {
    disposeOnRemoved = false;
}

void FacebookMentionResponseBox::onCreated() {
    ContentBox::onCreated();
    getTemplate().setResponseArea({leftResponse("Back"), rightResponse("Done")});

    if (!_list->dataProvider()) {
        _list->setDataProvider(platform::create<platform::ListCollection>());
    }
    _allRows = _list->dataProvider();
    _list->setItemRendererFactory(platform::guarded(this, &FacebookMentionResponseBox::createRow));
    addRefreshList(*_list);
    buildContent(dynamic_cast<platform::LayoutGroup&>(*_content));
}

void FacebookMentionResponseBox::buildContent(platform::LayoutGroup& group) {
    constexpr double BAR_HEIGHT = 40;
    constexpr double BAR_ROOM = 50; // with its gap, above the bar and left of its button
    constexpr double SEARCH_ICON_SCALE = 0.5;
    constexpr double CLEAR_ICON_SCALE = 0.75;

    _searchField->setHeight(BAR_HEIGHT);
    _searchField->setRestriction("0-9a-zA-Z ()_,.");
    _searchField->setDefaultIcon(createThemeIcon("search", SEARCH_ICON_SCALE));
    _searchField->addEventListener(platform::Event::CHANGE, this, &FacebookMentionResponseBox::search);

    const auto clearButton =
        GUIUtil::createGUIButton(createThemeIcon("cross", CLEAR_ICON_SCALE), "", ThemeSettings::TRANSPARENT_SKIN,
                                 {this, [this] { _searchField->setText(""); }});
    clearButton->setSize(BAR_HEIGHT, BAR_HEIGHT);

    const auto anchors = platform::create<platform::AnchorLayout>();
    anchors->setAnchors(*group.addChild(_list), {.top = 0, .right = 0, .bottom = BAR_ROOM, .left = 0});
    anchors->setAnchors(*group.addChild(_searchField), {.right = BAR_ROOM, .bottom = 0, .left = 0});
    anchors->setAnchors(*group.addChild(clearButton), {.right = 0, .bottom = 0});
    group.setLayout(anchors);
}

std::shared_ptr<platform::ItemRenderer> FacebookMentionResponseBox::createRow() {
    auto row = platform::create<FacebookListItemRenderer>();
    row->setToggle(true);
    row->setAccessoryPosition(platform::Side::Right);
    row->addStyleName(ThemeSettings::TRANSPARENT_SKIN);
    row->addEventListener(platform::Event::TRIGGERED, this, [this, &tapped = *row] {
        if (const auto user = tapped.data().object<FacebookUserData>()) {
            toggle(*user);
        }
    });
    if (platform::isGiven(irHeight)) {
        row->setHeight(irHeight);
        row->isAutoScaleIcon = true;
    }
    return row;
}

std::vector<std::shared_ptr<FacebookUserData>> FacebookMentionResponseBox::friends() const {
    std::vector<std::shared_ptr<FacebookUserData>> users;
    for (const platform::Value& item : _allRows->items()) {
        if (auto user = item.object<FacebookUserData>()) {
            users.push_back(std::move(user));
        }
    }
    return users;
}

int FacebookMentionResponseBox::numMentions() const {
    return static_cast<int>(std::ranges::count_if(friends(), &FacebookUserData::isSelected));
}

ActionMessage FacebookMentionResponseBox::getActionMessage(std::string_view message) const {
    ActionMessage action(message);
    for (const auto& user : friends()) {
        if (user->isSelected) {
            action.addMentionID(user->id);
        }
    }
    return action;
}

void FacebookMentionResponseBox::search() {
    const std::string wanted = platform::toLowerCase(_searchField->text());
    platform::Value::List found;
    for (const auto& user : friends()) {
        if (platform::toLowerCase(user->name).find(wanted) != std::string::npos) {
            found.emplace_back(user);
        }
    }
    _list->setDataProvider(wanted.empty() ? _allRows : platform::create<platform::ListCollection>(std::move(found)));
}

void FacebookMentionResponseBox::toggle(FacebookUserData& user) {
    if (!user.isSelected && numMentions() >= MAX_SELECTION) {
        GUIUtil::createAlert(fmt::format("Mentioning more than {} friends is not allowed by Facebook.", MAX_SELECTION),
                             "Mention Limits", {{"OK"}});
        return;
    }
    user.isSelected = !user.isSelected;
    updateLists();
}

void FacebookMentionResponseBox::leftButtonTriggerHandler() {
    for (const auto& user : friends()) {
        user->isSelected = _confirmedIDs.contains(user->id);
    }
    updateLists();
    ContentBox::leftButtonTriggerHandler();
}

void FacebookMentionResponseBox::rightButtonTriggerHandler() {
    _confirmedIDs.clear();
    for (const auto& user : friends()) {
        if (user->isSelected) {
            _confirmedIDs.insert(user->id);
        }
    }
    ContentBox::rightButtonTriggerHandler();
}

void FacebookMentionResponseBox::dispose() {
    if (_list->parent() == _content.get()) {
        _list->removeFromParent();
    }
    ContentBox::dispose();
}

} // namespace morvik
