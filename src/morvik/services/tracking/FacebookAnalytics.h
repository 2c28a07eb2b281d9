#pragma once

#include "morvik/services/requestURL/RequestLoader.h"
#include "morvik/services/tracking/FacebookAppEvents.h"
#include "platform/core/Callback.h"

#include <string>
#include <vector>

namespace morvik {

/// Posts analytics events in batches. Until it is activated, and while a post is in flight, they wait in memory.
/// Making one makes it the current one, for the whole run.
class FacebookAnalytics : public RequestLoader, public FacebookAppEvents {
public:
    using Records = std::vector<Record>;

    static FacebookAnalytics& CURRENT_MANAGER();
    static bool isAvailable();

    /// `trackingIDFunc` gives the attribution text of each post.
    FacebookAnalytics(std::string_view version, std::string_view fbAppId,
                      platform::Callback<std::string()> trackingIDFunc = {}, bool isDebug = false,
                      IRequestLoaderListener* listener = nullptr, int retryConnection = 0);

    bool isActivated() const { return _isActivated; }
    /// Activating posts whatever waits.
    void setActivated(bool isActivated);

    /// The events go ahead of those that wait, in one batch with them.
    void sendAppEvent(Records customEvents, bool withAdvertiserTrack = true, bool withApplicationTracking = true);

    /// The events that wait, the latest first.
    const Records& stackEvents() const { return _stackEvents; }

protected:
    void onCreated() override;
    /// A failed batch is sent again only as part of a later one.
    void finishLoad() override;
    void completeHandler(platform::Event& event) override;
    void failureHandler(platform::ErrorEvent& event) override;

private:
    void post(bool withAdvertiserTrack, bool withApplicationTracking);
    /// Absent when the last reply was no JSON.
    platform::Value reply() const;

    std::string _url;
    bool _isDebug;
    bool _isActivated = false;
    platform::Callback<std::string()> _trackingIDFunc;
    Records _stackEvents;
    Records _sendingEvents;
};

} // namespace morvik
