/*
 * Checks stored records of several kinds against a scripted storage: single values, settings with
 * a callback, dates and bags of properties. Reading a record that has no value stores its default,
 * so a later record on the same group and key sees that first default. The tests tell what a
 * record holds in memory from what has reached the device by inspecting the storage, failing it or
 * restarting.
 */
#include "morvik/data/records/DateRecord.h"
#include "morvik/data/records/ObjectRecord.h"
#include "morvik/data/records/SettingRecord.h"
#include "support/RuntimeTest.h"

namespace morvik {

class RecordsTest : public platform::RuntimeTest {};

TEST_F(RecordsTest, EveryDefaultButNoneIsStoredByTheFirstRead) {
    // Zero, false and empty text are real values here, so each must be stored like any other
    // default.
    for (const platform::Value& first : platform::Value::List{0, false, ""}) {
        BaseRecord("group", "key", nullptr).clear();
        EXPECT_EQ(BaseRecord("group", "key", first).value(), first);
        EXPECT_EQ(BaseRecord("group", "key", "later").value(), first);
    }
    BaseRecord unset("group", "other", nullptr);
    EXPECT_TRUE(unset.value().isNull());
    EXPECT_FALSE(unset.hasRecord());
    unset.setValue(nullptr);
    // A null that was written explicitly counts as stored, so the default 5 is not used.
    EXPECT_TRUE(BaseRecord("group", "other", 5).value().isNull());
}

TEST_F(RecordsTest, AWriteReachesTheDeviceAtOnceAndARemovalDoesNot) {
    BaseRecord record("best", "ranking", 0);
    record.setValue(42);
    const auto written = testHost.records.stored;
    record.clear();
    EXPECT_EQ(testHost.records.stored, written);

    quit();
    // Put back after quit(), so that nothing written on the way out can hide the state before the
    // removal.
    testHost.records.stored = written; // as if the process had been killed
    restart();
    EXPECT_EQ(BaseRecord("best", "ranking", 0).number(), 42);
}

TEST_F(RecordsTest, ASettingIsAppliedOnEveryWriteAndMayReadItself) {
    std::vector<double> applied;
    std::unique_ptr<SettingRecord> record;
    // The callback reads through the pointer, which is still null during construction, so it must
    // not run before the assignment is done. The first read stores 60 and applies it, the second
    // applies nothing, and the write applies 80.
    record = std::make_unique<SettingRecord>("settings", "volume", 60, [&] { applied.push_back(record->number()); });
    record->value();
    record->value();
    record->setValue(80);
    EXPECT_EQ(applied, (std::vector<double>{60, 80}));
}

TEST_F(RecordsTest, FailingStorageGivesDefaultsToReadersAndErrorsToWriters) {
    testHost.records.failsReads = true;
    EXPECT_EQ(BaseRecord("a", "key", 7).value(), 7);
    EXPECT_EQ(ObjectRecord("b").getProperty("key", 7), 7);

    testHost.records.failsReads = false;
    testHost.records.failsWrites = true;
    EXPECT_THROW(BaseRecord("a", "key", 7).setValue(8), platform::Error);
    ObjectRecord bag("c");
    EXPECT_EQ(bag.getProperty("key", 7), 7);
    // The default was returned although it could not be written, and the bag does not claim to
    // hold it.
    EXPECT_FALSE(bag.hasProperty("key"));
}

TEST_F(RecordsTest, ValuesOfTheWrongKindFallBackToTheDefault) {
    BaseRecord record("group", "key", 3);
    record.setValue("many");
    EXPECT_EQ(record.number(), 3);
    // The stored text is no date: with false as the third argument the span throws, and without it
    // the span is zero days.
    EXPECT_THROW(DateRecord("group", "key", false).spanDays(), platform::Error);
    EXPECT_EQ(DateRecord("group", "key").spanDays(), 0);
}

TEST_F(RecordsTest, ADateCountsDaysFromItsFirstRead) {
    EXPECT_EQ(DateRecord("group", "seen").spanDays(), 0);
    restart();
    // 36 hours are 1.5 days, counted from the date that the first read stored before the restart.
    testHost.clock().advance(36 * 3600);
    DateRecord record("group", "seen");
    EXPECT_DOUBLE_EQ(record.spanDays(), 1.5);
    EXPECT_THROW(record.setDefaultValue(1), platform::Error);
    record.setToday();
    EXPECT_EQ(record.spanDays(), 0);
}

TEST_F(RecordsTest, ABagSanitisesItsNameAndKeepsTheFirstDefault) {
    ObjectRecord bag("../pad (é)-1';");
    EXPECT_FALSE(bag.hasRecord());
    EXPECT_EQ(bag.getProperty("a b", 1), 1);
    EXPECT_EQ(bag.getProperty("a b", 2), 1);
    // Each dot, space, bracket, quote and semicolon becomes an underscore, and so does the
    // accented letter as a whole; the slash and the hyphen stay.
    EXPECT_TRUE(testHost.records.stored.contains("__/pad____-1__"));
    bag.clear();
    EXPECT_TRUE(testHost.records.stored.empty());
    // A plain record does not rewrite such a group name but refuses it.
    EXPECT_THROW(BaseRecord("../x", "key", 0), platform::Error);
}

} // namespace morvik
