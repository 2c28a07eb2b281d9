/*
 * Sets facts and stored secrets on a scripted host and checks the device type, the lasting device
 * id and the tracking details that come out of them.
 */
#include "morvik/util/device/DeviceUtils.h"
#include "support/RuntimeTest.h"

namespace morvik {

class DeviceUtilsTest : public platform::RuntimeTest {};

TEST_F(DeviceUtilsTest, ReadsTheTypeFromSystemAndManufacturer) {
    struct Case {
        const char* system;
        const char* manufacturer;
        std::uint32_t type;
    };
    for (const Case& c : {Case{"Linux 3.4", "Android Linux", 4},
                          {"Linux 6.1", "", 32},
                          {"Windows 10", "", 8},
                          {"iPhone OS 8 iPad4,1", "", 3},
                          {"Plan B", "", 0}}) {
        // No restart comes between the cases, so deviceType() has to read the host afresh on each
        // call.
        testHost.deviceFacts.operatingSystem = c.system;
        testHost.deviceFacts.manufacturer = c.manufacturer;
        EXPECT_EQ(DeviceUtils::deviceType(), c.type) << c.system;
    }
}

TEST_F(DeviceUtilsTest, TheIdSurvivesARestartAndIsReplacedOnceWhenDamaged) {
    const std::string first = DeviceUtils::deviceUID();
    restart();
    EXPECT_EQ(DeviceUtils::deviceUID(), first);

    // Cuts the stored id to three characters. The restart sends the next call back to the store,
    // where it meets the damage; the later restart shows that the replacement was stored too.
    testHost.secrets.items.stored.at("LocalData Device UID").resize(3);
    restart();
    const std::string second = DeviceUtils::deviceUID();
    EXPECT_EQ(second.size(), first.size());
    EXPECT_NE(second, first);
    restart();
    EXPECT_EQ(DeviceUtils::deviceUID(), second);
}

TEST_F(DeviceUtilsTest, AddsSixTrackingKeysToWhatIsThere) {
    startEngine();
    const platform::Value info = DeviceUtils().getTrackInfo("", {{"errorMsg", "oops"}, {"Device Resolution", "?"}});
    // Device Resolution is one of the six keys and replaces the caller's value, so 2 + 6 - 1 = 7.
    EXPECT_EQ(info.map()->size(), 7U);
    EXPECT_EQ(info["errorMsg"], "oops");
    EXPECT_EQ(info["Device Resolution"], "720 x 1280 [320dpi]");
    EXPECT_TRUE(info["Device GPU Condition"].toText().ends_with(" scale: 2"));
}

} // namespace morvik
