#pragma once

#include "morvik/data/local/ILocalData.h"
#include "platform/core/Bytes.h"
#include "platform/core/Callback.h"
#include "platform/core/Value.h"

#include <memory>
#include <string_view>

namespace platform {
class RecordGroup;
}

namespace morvik {

/// Keeps whole objects under a key: in the encrypted key store where the device has one, else in a record group.
/// Within a run, a key loads as the very object that was last saved or loaded under it.
class LocalDataManager {
public:
    using DataFactory = platform::Callback<platform::Value()>;

    /// Made on first use.
    static LocalDataManager& CURRENT_MANAGER();

    LocalDataManager();

    /// Data that counts as false deletes the key. A class without an alias gets one, with a warning:
    /// the next run cannot load it unless it registers the alias first.
    void save(std::string_view key, const platform::Value& data);

    /// What is stored, or else what the factory makes, which is then saved. Data that cannot be read
    /// gives a warning and null, and stays as it is.
    platform::Value load(std::string_view key, const DataFactory& dataFactory);

    void clear(std::string_view key);

    /// Saves the object under its own key and marks it as saved, unless it already is.
    void saveLocalData(const std::shared_ptr<ILocalData>& data);
    void clearLocalData(const ILocalData& data) { clear(data.key()); }

    /// Whether what is saved is encrypted.
    static bool hasSecureKeyStore();

private:
    static void checkClassAliasLoop(const platform::Value& data);
    static void checkClassAlias(const IStorable& object);

    void write(std::string_view key, platform::Bytes bytes);
    /// None when nothing is stored; an error when it cannot be read.
    platform::Value read(std::string_view key) const;

    std::shared_ptr<platform::RecordGroup> _localDataRecord;
    platform::Value::Map _memory;
};

} // namespace morvik
