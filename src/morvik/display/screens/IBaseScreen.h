#pragma once

#include "morvik/display/IDisplayAnimation.h"
#include "platform/kit/popup/PopUpManager.h"
#include "platform/kit/screen/ScreenNavigator.h"

#include <memory>
#include <string>
#include <string_view>

namespace morvik {

/// A screen that carries its own wiring to other screens, and looks after the pop-ups that it shows.
/// Inherit it virtually.
class IBaseScreen : public virtual IDisplayAnimation {
public:
    /// The screen as a control: for its children, its events and its size.
    virtual platform::Screen& asScreen() = 0;

    /// Its id in the navigator.
    virtual const std::string& screenName() const = 0;
    virtual const std::shared_ptr<platform::ScreenNavigatorItem>& navigatorItem() const = 0;

    /// One store for all screens. Absent when nothing is stored under the key.
    virtual platform::Value getSharedData(std::string_view key) const = 0;
    virtual void setSharedData(std::string_view key, platform::Value value) = 0;

    /// The button's "triggered" leads to `toScreen`.
    virtual void transitScreenWhen(platform::EventDispatcher& button, const IBaseScreen& toScreen,
                                   platform::Value data = {}) = 0;
    /// Every `eventType` of `dispatchBy` makes this screen dispatch `eventName` with `data`, which the navigator
    /// answers with `value`. An event name can be wired only once: a second attempt is logged and ignored.
    virtual void callFuncWhen(platform::EventDispatcher& dispatchBy, std::string_view eventType,
                              std::string_view eventName, platform::NavigationAction value,
                              platform::Value data = {}) = 0;
    /// The navigator sets this property each time it shows the screen.
    virtual void editProperty(std::string_view key, platform::Value value) = 0;

    virtual void addPopUp(platform::DisplayObjectPtr popUp, bool isModal = true, bool isCentered = true,
                          const platform::DisplayObjectFactory& customOverlayFactory = {}) = 0;
    /// A pop-up that has already left is neither removed nor disposed.
    virtual void removePopUp(platform::DisplayObject& popUp, bool dispose = false) = 0;
    virtual void removeAllPopUps(bool dispose = false) = 0;
};

} // namespace morvik
