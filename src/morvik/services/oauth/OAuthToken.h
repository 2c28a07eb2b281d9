#pragma once

#include "morvik/data/local/ILocalData.h"

#include <string>
#include <string_view>

namespace morvik {

/// A token and its secret, as plain text that is not encoded. An OAuth 2.0 token has no secret.
class OAuthToken : public ILocalData {
public:
    static constexpr std::string_view CLASS_ALIAS_NAME = "LocalData OAuth Token";

    explicit OAuthToken(std::string_view key = {}, std::string_view secret = {}) : _key(key), _secret(secret) {}

    /// The token itself. A login stores it under a name of its own, never under this.
    std::string key() const override { return _key; }
    const std::string& secret() const { return _secret; }
    void setKey(std::string_view key) { _key = key; }
    void setSecret(std::string_view secret) { _secret = secret; }
    bool isEmpty() const { return _key.empty() && _secret.empty(); }

    StoredClass storedClass() const override { return StoredClass::of<OAuthToken>("morvik::OAuthToken"); }
    std::string classAliasName() const override { return std::string(CLASS_ALIAS_NAME); }
    platform::Value::Map storedMembers() const override { return {{"key", _key}, {"secret", _secret}}; }
    void restoreMembers(const platform::Value& members) override;

    bool hasSavedRevision() const override { return false; }
    void setRevisionSaved() override {}
    void setRevisionUnsaved() override {}

private:
    std::string _key;
    std::string _secret;
};

} // namespace morvik
