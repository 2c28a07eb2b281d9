/*
 * Checks when the changes made to a named record group reach the host's store, and what happens
 * when the store fails or was changed by someone else. Changes stay in memory until flush(),
 * deactivation or the end of the run writes them. restart() ends one run and begins the next, so
 * data read after it comes from the store.
 */
#include "platform/storage/RecordGroup.h"
#include "support/RuntimeTest.h"

namespace platform {
namespace {

class RecordGroupTest : public RuntimeTest {
protected:
    // Opens the group anew on each call, so the tests also rely on the same name giving the same
    // group.
    static RecordGroup& best() { return *RecordGroup::open("best"); }
};

TEST_F(RecordGroupTest, IsSharedByNameAndOutlivesTheRun) {
    best().data()["score"] = 12;
    EXPECT_EQ(best().data()["score"], Value(12));
    EXPECT_EQ(RecordGroup::open("other")->size(), 0U);
    EXPECT_TRUE(testHost.records.stored.empty());

    best().flush();
    EXPECT_EQ(best().size(), testHost.records.stored.at("best").size());
    restart();
    EXPECT_EQ(best().data()["score"], Value(12));

    best().clear();
    EXPECT_EQ(best().size(), 0U);
    EXPECT_TRUE(testHost.records.stored.empty());
}

TEST_F(RecordGroupTest, PendingChangesAloneAreFlushedOnDeactivationAndAtExit) {
    best().data() = {{"a", 1}, {"b", 2}};
    // Reading alone leaves nothing to save, so deactivation writes one group, not two.
    RecordGroup::open("untouched")->data();
    runtime().setActive(false);
    EXPECT_EQ(testHost.records.writeCount, 1);

    best().data().erase("a");
    restart();
    EXPECT_EQ(best().data(), (Value::Map{{"b", 2}}));
    // Nothing changed since the last restart, so the count stays at 2.
    restart();
    EXPECT_EQ(testHost.records.writeCount, 2);
}

TEST_F(RecordGroupTest, AFlushKeepsWhatAnotherGameStoredMeanwhile) {
    best().data() = {{"day", 1}, {"night", 1}, {"ranking", 1}, {"dropped", 1}};
    best().flush();
    best().keepsHigherNumbers = true;
    // Constructed directly rather than opened, it is a separate group over the same stored record
    // and plays the other game.
    RecordGroup other("best");
    other.data() = {{"day", 5}, {"night", 5}, {"ranking", 5}, {"dropped", 1}, {"added", 5}};
    other.flush();

    best().data().erase("dropped");
    // The stored night of 5 beats both 2 and 3, while ranking goes from 4, which loses to 5, to 6,
    // which wins. The untouched day takes the other's 5.
    for (const int score : {2, 3}) {
        best().data()["night"] = score;
        best().data()["ranking"] = score * 2;
        best().flush();
    }
    EXPECT_EQ(RecordGroup("best").data(), (Value::Map{{"day", 5}, {"night", 5}, {"ranking", 6}, {"added", 5}}));
}

TEST_F(RecordGroupTest, AFailedFlushReachesTheCallerAndIsMadeUpFor) {
    testHost.records.failsWrites = true;
    best().data()["score"] = 3;
    EXPECT_THROW(best().flush(), Error);
    // Here no caller could catch the failure, so it is logged, and the change stays pending for
    // the restart below.
    runtime().setActive(false);
    EXPECT_TRUE(hasLogged("was not saved"));

    testHost.records.failsWrites = false;
    restart();
    EXPECT_EQ(best().data()["score"], Value(3));
}

TEST_F(RecordGroupTest, AGroupThatCannotBeReadIsNotOverwritten) {
    best().data()["score"] = 3;
    restart();
    testHost.records.failsReads = true;
    // The new run has not read the group yet. Flushing without knowing the stored content would
    // lose it, so the failed read stops the flush.
    EXPECT_THROW(best().flush(), Error);

    testHost.records.failsReads = false;
    EXPECT_EQ(best().data()["score"], Value(3));
}

TEST_F(RecordGroupTest, DamagedBytesStartAfreshAndOddNamesAreRefused) {
    testHost.records.stored["best"] = toBytes("rubbish");
    EXPECT_TRUE(best().data().empty());
    EXPECT_TRUE(hasLogged("starts afresh"));

    for (const char* name : {"", "two words", "secret:x"}) {
        EXPECT_THROW(RecordGroup::open(name), Error) << name;
    }
}

} // namespace
} // namespace platform
