#pragma once

#include "morvik/data/values/PropertyBag.h"
#include "morvik/display/screens/IBaseScreen.h"
#include "morvik/display/screens/ITransitionListener.h"
#include "morvik/display/screens/RefreshLists.h"

#include <vector>

namespace platform {
class ClockTween;
class KeyboardEvent;
} // namespace platform

namespace morvik {

/// The base of every screen. It navigates by events: what is wired to lead elsewhere makes the screen dispatch
/// an event that its navigator item maps to the name of the target.
class BaseScreen : public platform::Screen, public virtual IBaseScreen {
public:
    explicit BaseScreen(std::string_view name, ITransitionListener* listener = nullptr);

    /// The name of the event that leads from one screen to another.
    static std::string transitEventName(const IBaseScreen& fromScreen, const IBaseScreen& toScreen);

    /// Has the renderers of a collection read their items again.
    static void refreshListCollection(platform::ListCollection* dataProvider) { RefreshLists::refresh(dataProvider); }
    static void refreshHierarchicalCollection(platform::HierarchicalCollection* dataProvider) {
        RefreshLists::refresh(dataProvider);
    }

    platform::Screen& asScreen() override { return *this; }
    const std::string& screenName() const override { return _screenName; }
    const std::shared_ptr<platform::ScreenNavigatorItem>& navigatorItem() const override { return _navigatorItem; }

    platform::Value getSharedData(std::string_view key) const override;
    void setSharedData(std::string_view key, platform::Value value) override;

    void transitScreenWhen(platform::EventDispatcher& button, const IBaseScreen& toScreen,
                           platform::Value data = {}) override;
    void callFuncWhen(platform::EventDispatcher& dispatchBy, std::string_view eventType, std::string_view eventName,
                      platform::NavigationAction value, platform::Value data = {}) override;
    /// The first key that is mapped takes effect when the screen next enters the stage.
    void transitScreenWhenKeyboard(unsigned keyCode, bool isPressed, const IBaseScreen& toScreen,
                                   platform::Value data = {});
    void callFuncWhenKeyboard(unsigned keyCode, bool isPressed, platform::NavigationAction value,
                              platform::Value data = {});
    void editProperty(std::string_view key, platform::Value value) override;

    const ShowAnimationFunc& showAnimationFunc() const override { return _showAnimationFunc; }
    void setShowAnimationFunc(ShowAnimationFunc function) override { _showAnimationFunc = std::move(function); }
    const HideAnimationFunc& hideAnimationFunc() const override { return _hideAnimationFunc; }
    void setHideAnimationFunc(HideAnimationFunc function) override { _hideAnimationFunc = std::move(function); }
    bool isAnimating() const override;
    /// Makes the screen touchable, whether or not it animates.
    bool startShowAnimation() override;
    /// Makes the screen untouchable, whether or not it animates.
    double startHideAnimation() override;

    void addPopUp(platform::DisplayObjectPtr popUp, bool isModal = true, bool isCentered = true,
                  const platform::DisplayObjectFactory& customOverlayFactory = {}) override;
    void removePopUp(platform::DisplayObject& popUp, bool dispose = false) override;
    void removeAllPopUps(bool dispose = false) override;

    /// Registers lists, picker lists and grouped lists for `updateLists`. Anything else is an error.
    template <class... Lists>
    void addRefreshList(Lists&... lists) {
        (_refreshLists.add(lists), ...);
    }
    void updateLists(bool withInvalidate = true) { _refreshLists.update(withInvalidate); }

protected:
    /// "Pressed 27" or "Released 27".
    static std::string getKeyStatus(unsigned keyCode, bool isPressed);

    virtual ITransitionListener* listener() const { return _listener.get(); }
    bool hasKeyboardEvent() const { return !_keyEventsData.values().empty(); }
    /// The screen counts as animating until this tween has completed.
    void setLastTween(std::shared_ptr<platform::ClockTween> tween) { _lastTween = std::move(tween); }

    virtual void addTriggeredEvent(platform::EventDispatcher& dispatchBy, std::string_view eventType,
                                   std::string_view eventName, platform::NavigationAction value, platform::Value data);
    void addKeyboardEvent(unsigned keyCode, bool isPressed, platform::NavigationAction value, platform::Value data);
    void keyHandler(platform::KeyboardEvent& event);

    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    bool mapEvent(std::string_view eventName, platform::NavigationAction value);
    void unlistPopUp(const platform::DisplayObject& popUp);

    std::string _screenName;
    platform::Ref<ITransitionListener> _listener;
    std::shared_ptr<platform::ScreenNavigatorItem> _navigatorItem;
    PropertyBag _keyEventsData;
    ShowAnimationFunc _showAnimationFunc;
    HideAnimationFunc _hideAnimationFunc;
    std::shared_ptr<platform::ClockTween> _lastTween;
    std::vector<platform::Ref<platform::DisplayObject>> _popUpList;
    RefreshLists _refreshLists;
};

} // namespace morvik
