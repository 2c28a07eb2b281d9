/*
 * Checks how local data is saved, cached and read back, running the same cases over two storages.
 * The fixture picks the storage by letting the key store's query fail or succeed, and device()
 * returns the one in use, so that tests can count writes, make them fail or plant bytes. A restart
 * drops what is in memory, so later loads must come from the stored bytes. A separate test covers
 * the byte rotation used for encoding.
 */
#include "morvik/data/local/ClassAliases.h"
#include "morvik/data/local/LBaseSlotData.h"
#include "morvik/data/local/LDeviceUID.h"
#include "morvik/data/local/LocalDataManager.h"
#include "morvik/data/records/BaseRecord.h"
#include "morvik/util/EncodeUtils.h"
#include "support/RuntimeTest.h"

namespace morvik {

/// Runs on the key store and on the record group.
class LocalDataManagerTest : public platform::RuntimeTest, public testing::WithParamInterface<bool> {
protected:
    // With the parameter false the query of the key store fails, and the data goes to the record
    // group instead. This must be set before the first use of the store.
    LocalDataManagerTest() { testHost.secrets.failsQuery = !GetParam(); }

    static LocalDataManager& store() { return LocalDataManager::CURRENT_MANAGER(); }
    platform::MemoryStorage& device() { return GetParam() ? testHost.secrets.items : testHost.records; }

    // Counts the factory's runs, which shows whether a value was found or had to be made. The
    // default null stands for a factory that makes nothing.
    platform::Value load(std::string_view key, const platform::Value& made = nullptr) {
        return store().load(key, [&] {
            ++factoryCalls;
            return made;
        });
    }

    int factoryCalls = 0;
};

INSTANTIATE_TEST_SUITE_P(Storages, LocalDataManagerTest, testing::Bool());

TEST_P(LocalDataManagerTest, ObjectsComeBackAsTheirClassOnceTheAliasIsRegistered) {
    const auto slot = platform::create<LBaseSlotData>("name", 2);
    store().save("slots", platform::Value::List{slot, "text", platform::create<LDeviceUID>("id")});
    EXPECT_EQ(device().writeCount, 1);
    EXPECT_TRUE(hasLogged("BaseWorld: morvik::LBaseSlotData with aliasName: LocalData Base Slot Data"));
    EXPECT_EQ(load("slots").list()->front(), slot);

    restart();
    // Only the slot's alias is registered again. The device id is therefore read below by its
    // field name, as its class is not known in this run.
    ClassAliases::registerClassAlias<LBaseSlotData>(LBaseSlotData::CLASS_ALIAS_NAME);
    const platform::Value::List loaded = *load("slots").list();
    const auto restored = loaded[0].object<LBaseSlotData>();
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->key(), "name");
    EXPECT_EQ(restored->slotID(), 2);
    EXPECT_EQ(loaded[2]["_key"], "id");
    EXPECT_EQ(factoryCalls, 0);
}

TEST_P(LocalDataManagerTest, TheFactoryRunsUntilItMakesSomethingAndAgainAfterAClear) {
    EXPECT_THROW(store().load("key", {}), platform::Error);
    // A null from the factory is not kept, so the next load runs the factory again and gets
    // "first". From then on "second" is ignored.
    EXPECT_TRUE(load("key").isNull());
    EXPECT_EQ(load("key", "first"), "first");
    EXPECT_EQ(load("key", "second"), "first");
    // Saving null removes the entry, which lets the factory run again.
    store().save("key", nullptr);
    EXPECT_TRUE(device().stored.empty());
    EXPECT_EQ(load("key", "third"), "third");
}

TEST_P(LocalDataManagerTest, DamagedBytesGiveAWarningAndStay) {
    const platform::Bytes damaged{0xFF, 1, 2};
    if (GetParam()) {
        device().stored["key"] = damaged;
    } else {
        // In the record group the bytes sit inside a record, so they are written through one
        // instead of straight into the storage.
        BaseRecord("LocalDataRecord", "key", nullptr).setValue(damaged);
    }
    const auto before = device().stored;
    EXPECT_TRUE(load("key", "fresh").isNull());
    EXPECT_TRUE(hasLogged("[WARNING] Reading local data error:  "));
    // The factory must not run here, since its value would replace the damaged bytes that are
    // meant to stay.
    EXPECT_EQ(factoryCalls, 0);
    EXPECT_EQ(device().stored, before);
}

TEST_P(LocalDataManagerTest, OnlyASuccessfulSaveMarksAnObjectAsSaved) {
    const auto slot = platform::create<LBaseSlotData>("slot");
    slot->setRevisionUnsaved();
    EXPECT_THROW(store().saveLocalData(slot), platform::Error); // it has no id
    slot->setSlotID(1);
    device().failsWrites = true;
    EXPECT_THROW(store().saveLocalData(slot), platform::Error);
    // The failed write must leave the object unsaved, or the next save would be skipped and the
    // data lost.
    EXPECT_FALSE(slot->hasSavedRevision());

    device().failsWrites = false;
    store().saveLocalData(slot);
    // The revision is already saved, so this second call writes nothing and the count stays at 1.
    store().saveLocalData(slot);
    EXPECT_EQ(device().writeCount, 1);
    restart();
    // The flag is true inside the stored copy as well, so an object read back does not count as
    // changed.
    EXPECT_EQ(load("slot")["_hasSavedRevision"], true);
}

TEST(EncodeUtilsTest, RotatesModulo256AndBack) {
    // 257 modulo 256 is 1, so each byte of "enn" moves up by one to "foo", whose Base64 form is
    // "Zm9v".
    EXPECT_EQ(EncodeUtils::encodeStringToBase64("enn", 257), "Zm9v");
    // Covers no rotation, a negative one (-77 acts as 179) and one far over 256 (100000 acts as
    // 160). The accented letter adds bytes outside ASCII.
    for (const int rotation : {0, 200, -77, 100000}) {
        EXPECT_EQ(EncodeUtils::decodeBase64ToString(EncodeUtils::encodeStringToBase64("héllo", rotation), rotation),
                  "héllo");
    }
}

} // namespace morvik
