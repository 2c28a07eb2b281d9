#include "morvik/data/local/LocalDataManager.h"

#include "morvik/data/local/ClassAliases.h"
#include "morvik/data/local/IGameCenterSlotData.h"
#include "platform/core/Error.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/host/KeyStore.h"
#include "platform/storage/RecordGroup.h"

namespace morvik {
namespace {

constexpr std::string_view LOCAL_DATA_GROUP = "LocalDataRecord";
/// The one member of an object that is searched for further objects.
constexpr std::string_view DATA_LIST_MEMBER = "_dataList";

platform::Global<std::unique_ptr<LocalDataManager>> currentLocalDataManager;

platform::Value readSecureItem(std::string_view key) {
    const std::optional<platform::Bytes> bytes = platform::host().keyStore().item(key);
    if (!bytes) {
        return {};
    }
    platform::Value data = ClassAliases::deserialise(*bytes);
    platform::logLine("[Morvik] Read local data:", bytes->size(), "bytes.");
    return data;
}

platform::Value readGroupItem(const platform::Value::Map& group, std::string_view key) {
    const auto found = group.find(key);
    if (found == group.end()) {
        return {};
    }
    const platform::Bytes* bytes = found->second.bytes();
    platform::Value data = bytes && !bytes->empty() ? ClassAliases::deserialise(*bytes) : platform::Value();
    if (!data.toBool()) {
        throw platform::Error("Cannot read local data.");
    }
    return data;
}

} // namespace

LocalDataManager& LocalDataManager::CURRENT_MANAGER() {
    if (!*currentLocalDataManager) {
        currentLocalDataManager = std::make_unique<LocalDataManager>();
    }
    return **currentLocalDataManager;
}

LocalDataManager::LocalDataManager() : _localDataRecord(platform::RecordGroup::open(LOCAL_DATA_GROUP)) {
    ClassAliases::registerClassAlias<IGameCenterSlotData>("IGameCenterSlotData");
    ClassAliases::registerClassAlias<ILocalData>("ILocalData");
    ClassAliases::registerClassAlias<platform::Bytes>("platform::Bytes");
}

void LocalDataManager::save(std::string_view key, const platform::Value& data) {
    if (!data.toBool()) {
        clear(key);
        return;
    }
    _memory.insert_or_assign(std::string(key), data);
    checkClassAliasLoop(data);
    write(key, ClassAliases::serialise(data));
}

platform::Value LocalDataManager::load(std::string_view key, const DataFactory& dataFactory) {
    if (!dataFactory) {
        throw platform::Error("DataFactory is needed.");
    }
    if (const auto cached = _memory.find(key); cached != _memory.end()) {
        return cached->second;
    }

    platform::Value data;
    try {
        data = read(key);
    } catch (const platform::Error& error) {
        platform::logLine("[WARNING] Reading local data error: ", error.what());
        return nullptr;
    }
    if (data.toBool()) {
        _memory.emplace(key, data);
        return data;
    }

    data = dataFactory();
    if (!data.toBool()) {
        return nullptr;
    }
    save(key, data);
    return data;
}

void LocalDataManager::clear(std::string_view key) {
    platform::logLine("[Morvik] <<< ALERT: CLEAR LOCAL DATA >>>");
    const std::string ownKey(key); // `key` may belong to the object that is about to go
    _memory.erase(ownKey);
    if (hasSecureKeyStore()) {
        platform::host().keyStore().removeItem(ownKey);
    } else {
        _localDataRecord->data().erase(ownKey);
        _localDataRecord->flush();
    }
}

void LocalDataManager::saveLocalData(const std::shared_ptr<ILocalData>& data) {
    if (data->hasSavedRevision()) {
        return;
    }
    data->setRevisionSaved(); // first, so that the stored copy carries the mark
    try {
        save(data->key(), data);
    } catch (...) {
        data->setRevisionUnsaved();
        throw;
    }
}

bool LocalDataManager::hasSecureKeyStore() {
    try {
        return platform::host().keyStore().isSupported();
    } catch (const platform::Error&) {
        return false;
    }
}

void LocalDataManager::checkClassAliasLoop(const platform::Value& data) {
    if (const auto* list = data.list()) {
        for (const platform::Value& item : *list) {
            checkClassAliasLoop(item);
        }
    } else if (const auto object = data.object<IStorable>()) {
        checkClassAlias(*object);
        checkClassAliasLoop(object->storedMembers());
    } else if (data.map()) {
        checkClassAliasLoop(data[DATA_LIST_MEMBER]);
    }
}

void LocalDataManager::checkClassAlias(const IStorable& object) {
    const std::string alias = object.classAliasName();
    if (ClassAliases::isRegistered(alias)) {
        return;
    }
    const StoredClass storedClass = object.storedClass();
    ClassAliases::registerClassAlias(alias, storedClass);
    platform::logLine("[WARNING] Need code to register class atlas in the BaseWorld:", storedClass.qualifiedName,
                      "with aliasName:", alias);
}

void LocalDataManager::write(std::string_view key, platform::Bytes bytes) {
    if (hasSecureKeyStore()) {
        platform::host().keyStore().setItem(key, bytes);
        platform::logLine("[Morvik] Write local data:", bytes.size(), "bytes.");
    } else {
        _localDataRecord->data().insert_or_assign(std::string(key), std::move(bytes));
        _localDataRecord->flush();
    }
}

platform::Value LocalDataManager::read(std::string_view key) const {
    return hasSecureKeyStore() ? readSecureItem(key) : readGroupItem(_localDataRecord->data(), key);
}

} // namespace morvik
