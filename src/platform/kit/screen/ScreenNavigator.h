#pragma once

#include "platform/core/Callback.h"
#include "platform/kit/screen/Screen.h"

#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

/// The id of the screen to show, or a function to call.
using NavigationAction = std::variant<std::string, EventHandler>;

/// A screen with its wiring, which is read each time the screen is shown. It does not own the screen,
/// so a screen may own its item.
struct ScreenNavigatorItem {
    Ref<Screen> screen;
    /// What each event of the screen leads to.
    std::map<std::string, NavigationAction, std::less<>> events{};
    Value::Map properties{};
};

/// Animates from one screen (none for the first) to the next and then calls `onComplete`.
using ScreenTransition = Callback<void(Screen* oldScreen, Screen* newScreen, Callback<void()> onComplete)>;

/// Shows one of its screens at a time. While it switches from one to the next, it takes no touches.
class ScreenNavigator : public Control {
public:
    /// Keeps the item and its screen alive. An id that is taken is an error.
    void addScreen(std::string_view id, std::shared_ptr<ScreenNavigatorItem> item);
    bool hasScreen(std::string_view id) const { return _entries.contains(id); }
    /// An unknown id is an error.
    Screen& screen(std::string_view id) const;

    /// Switches at once without a transition. Asking for the active screen does nothing, and a switch asked for
    /// during a transition follows it. The events of screens come through here too.
    virtual Screen& showScreen(std::string_view id, ScreenTransition transition = {});

    /// Already the new screen during a transition.
    Screen* activeScreen() const { return _active.get(); }
    const std::string& activeScreenId() const { return _activeId; }
    bool isTransitionActive() const { return _isSwitching; }

    DisplayObject* hitTest(Point point) override;
    void dispose() override;

protected:
    /// Takes the old screen off the stage.
    virtual void transitionComplete();

    Size measure() override;
    void arrange() override;

private:
    struct Entry {
        std::shared_ptr<Screen> screen;
        std::shared_ptr<ScreenNavigatorItem> item;
    };
    struct Request {
        std::string id;
        ScreenTransition transition;
    };

    const Entry& entry(std::string_view id) const;
    void switchTo(const Request& request);
    void finishSwitch(int number);
    void activate(const std::string& id);
    void follow(Event& event);

    std::map<std::string, Entry, std::less<>> _entries;
    std::string _activeId;
    Ref<Screen> _active;
    Ref<Screen> _leaving;
    std::vector<ListenerId> _wiring;
    std::optional<Request> _waiting;
    int _switchCount = 0;
    bool _isSwitching = false;
};

} // namespace platform
