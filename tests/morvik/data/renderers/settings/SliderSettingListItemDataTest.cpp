/*
 * Checks the default value that a slider setting reports, with and without a record behind it.
 */
#include "morvik/data/records/SettingRecord.h"
#include "morvik/data/renderers/settings/SliderSettingListItemData.h"
#include "support/RuntimeTest.h"

namespace morvik {
namespace {

class SliderSettingListItemDataTest : public platform::RuntimeTest {};

TEST_F(SliderSettingListItemDataTest, TheDefaultIsTheRecordsWithinTheRangeAndNoneWithoutARecord) {
    // The record's default of 150 lies above the slider's range, so the item reports 100.
    const auto recorded = std::make_shared<SettingRecord>("sliders", "loudness", 150, nullptr);
    EXPECT_EQ(platform::create<SliderSettingListItemData>(recorded, nullptr, "Loudness")->defaultValue(), 100);

    // Without a record nothing stands in for the default or the value, and both are none.
    const auto unrecorded = platform::create<SliderSettingListItemData>(nullptr, nullptr, "Brightness", nullptr, 10);
    EXPECT_TRUE(unrecorded->defaultValue().isNone()) << unrecorded->defaultValue().toText();
    EXPECT_TRUE(unrecorded->value().isNone());
}

} // namespace
} // namespace morvik
