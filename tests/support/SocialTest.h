#pragma once

#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "support/FakeSocialNetwork.h"
#include "support/ThemeTest.h"
#include "support/WebForms.h"

#include <gmock/gmock.h>

namespace platform {
class List;
} // namespace platform

namespace morvik {

/// A themed stage and a login at a fake social network, where the player is not logged in yet.
class SocialTest : public ThemeTest {
protected:
    explicit SocialTest(const platform::TestHostOptions& options = {});

    /// Replaces `login`, and notes its "complete" and "close" in `loginEvents`.
    void makeLogin(FacebookOAuthOptions options = {.isBundleURL = true});
    /// Stores a token that the network accepts.
    void storeToken();
    /// Logs in as the player would, through the browser.
    void logIn();
    /// Runs until all that the network answers has been answered.
    virtual void settle();

    // These first run a frame, so that what was just opened is there.
    bool shows(std::string_view text);
    void tapButton(std::string_view label);
    /// The labels of a list's items.
    static std::vector<std::string> namesIn(const platform::List& list);
    /// Those that the network accepted, each as in "GET me/scores".
    std::vector<std::string> graphRequests() const;

    FakeSocialNetwork network;
    std::shared_ptr<FacebookOAuth> login;
    std::vector<std::string> loginEvents;
};

} // namespace morvik
