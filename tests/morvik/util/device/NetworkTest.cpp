/*
 * Takes the network monitor through a failed and then a successful request; the fixture is itself
 * the listener and notes each report as true or false.
 */
#include "morvik/util/device/Network.h"
#include "support/ThemeTest.h"

namespace morvik {

class NetworkTest : public ThemeTest, public INetworkListener {
protected:
    struct MonitoredNetwork : Network {
        using Network::Network;
        using Network::startNetworkConnection;
    };

    void onNetworkAvailable() override { reports.push_back(true); }
    void onNetworkUnavailable() override { reports.push_back(false); }

    void answer(const platform::WebReply& reply) {
        // This frame has the waiting message on show before the reply is given; the frame at the
        // end lets the reply take effect.
        frame();
        EXPECT_TRUE(shows("Accessing internet..."));
        EXPECT_TRUE(testHost.peer.answer(*Network::MONITOR_ADDRESS, reply));
        frame();
    }

    MonitoredNetwork network{true, this};
    std::vector<bool> reports;
};

TEST_F(NetworkTest, TheMonitorOffersARetryUntilTheAddressAnswers) {
    network.startNetworkConnection();
    answer(platform::ScriptedWeb::unreachable());
    tapButton("Retry");
    answer(platform::ScriptedWeb::ok(""));
    EXPECT_EQ(reports, (std::vector{false, true}));
    EXPECT_TRUE(platform::PopUpManager::popUps().empty());
}

} // namespace morvik
