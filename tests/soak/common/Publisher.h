#pragma once

#include "platform/host/WebTransport.h"
#include "quorvane/data/ServiceSettings.h"
#include "support/FakeSocialNetwork.h"

namespace quorvane {

/// A publisher who has set up every online service, and the well-behaved other side of each.
class Publisher {
public:
    Publisher();

    static ServiceSettings settings();

    platform::WebReply answer(const platform::WebRequest& request);

private:
    morvik::FakeSocialNetwork _network;
};

/// Whether this is one of the uncaught errors by which the framework reports a reply that it cannot read.
bool isAboutUnreadableReply(std::string_view uncaughtError);

} // namespace quorvane
