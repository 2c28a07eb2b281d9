#pragma once

#include "platform/core/Callback.h"
#include "platform/core/EventDispatcher.h"

#include <string>

namespace morvik {

/// A web portal's client. A build for that portal compiles one in; no downloaded code is ever run.
class IPortalApi : public platform::EventDispatcher {
public:
    /// Dispatched when a guest signs in.
    static constexpr std::string_view LOGIN = "login";

    /// Reaches the portal at `location`, or at its usual one when that is empty. `onDone` runs later, once.
    virtual void load(const std::string& location, platform::Callback<void(bool hasLoaded)> onDone) = 0;

    /// Once this returns, `isGuest` tells whether the player is signed in.
    virtual void connect() = 0;
    virtual bool isGuest() const = 0;
    virtual double getUserId() const = 0;
    virtual std::string getUsername() const = 0;
    virtual std::string getGameAuthToken() const = 0;
    /// May throw.
    virtual void showRegistrationBox() = 0;
    virtual void submit(std::string_view statistic, int value) = 0;
};

} // namespace morvik
