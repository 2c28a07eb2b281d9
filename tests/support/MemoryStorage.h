/*
 * Keeps records and key store items in maps in memory, with public flags that make their
 * operations throw. The key store holds its items in a MemoryStorage, so that one's failure flags
 * and write count work for keys too.
 */
#pragma once

#include "platform/core/Error.h"
#include "platform/host/KeyStore.h"
#include "platform/host/RecordStorage.h"

#include <map>
#include <string>

namespace platform {

class MemoryStorage : public RecordStorage {
public:
    std::optional<Bytes> read(std::string_view name) override {
        failIf(failsReads);
        const auto found = stored.find(name);
        return found == stored.end() ? std::nullopt : std::optional(found->second);
    }

    void write(std::string_view name, ByteView bytes) override {
        // Checked before anything changes, so a failed write leaves both the record and the count
        // as they were.
        failIf(failsWrites);
        ++writeCount;
        stored[std::string(name)].assign(bytes.begin(), bytes.end());
    }

    // Writes if the stored bytes equal the expected ones or if there is no record. A mismatch
    // returns false without counting, even while writes are set to fail.
    bool replace(std::string_view name, ByteView expected, ByteView bytes) override {
        if (const auto found = stored.find(name); found != stored.end() && asText(found->second) != asText(expected)) {
            return false;
        }
        write(name, bytes);
        return true;
    }

    void remove(std::string_view name) override {
        failIf(failsWrites);
        // Counts even when there was nothing to remove.
        ++writeCount;
        stored.erase(std::string(name));
    }

    std::map<std::string, Bytes, std::less<>> stored;
    /// Removals count too.
    int writeCount = 0;
    bool failsReads = false;
    bool failsWrites = false;

private:
    static void failIf(bool fails) {
        if (fails) {
            throw Error("The storage failed.");
        }
    }
};

class MemoryKeyStore : public KeyStore {
public:
    bool isSupported() const override {
        if (failsQuery) {
            throw Error("The key store failed.");
        }
        return isPresent;
    }

    std::optional<Bytes> item(std::string_view key) override { return items.read(key); }
    void setItem(std::string_view key, ByteView bytes) override { items.write(key, bytes); }
    void removeItem(std::string_view key) override { items.remove(key); }

    MemoryStorage items;
    // Changes only the answer of isSupported; the items stay usable.
    bool isPresent = true;
    bool failsQuery = false;
};

} // namespace platform
