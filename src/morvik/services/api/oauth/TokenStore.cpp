#include "morvik/services/api/oauth/TokenStore.h"

#include "morvik/data/local/ClassAliases.h"
#include "morvik/data/local/LocalDataManager.h"
#include "morvik/services/oauth/OAuthToken.h"
#include "platform/core/Callback.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace morvik {

TokenStore::TokenStore(std::string_view localDataName) : _localDataName(localDataName) {
    ClassAliases::registerClassAlias<OAuthToken>(OAuthToken::CLASS_ALIAS_NAME);
}

std::shared_ptr<OAuthToken> TokenStore::load(const platform::Callback<std::shared_ptr<OAuthToken>()>& factory) const {
    if (_unwritten) {
        return *_unwritten;
    }
    if (!LocalDataManager::hasSecureKeyStore()) {
        return factory();
    }
    return LocalDataManager::CURRENT_MANAGER().load(_localDataName, factory).object<OAuthToken>();
}

void TokenStore::save(std::shared_ptr<OAuthToken> token) {
    _unwritten = token;
    if (!LocalDataManager::hasSecureKeyStore()) {
        return;
    }
    try {
        LocalDataManager::CURRENT_MANAGER().save(_localDataName, std::move(token));
        _unwritten.reset();
    } catch (const platform::Error& error) {
        if (!platform::isReported(error)) {
            platform::logLine("[WARNING] The login cannot be stored:", error.what());
        }
    }
}

} // namespace morvik
