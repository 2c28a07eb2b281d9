#pragma once

#include "platform/core/Callback.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvik {

class OAuthToken;

/// Keeps one login's token in the keyed object store. Where that store would not encrypt it, the token is
/// never written, and lasts for the run.
class TokenStore {
public:
    explicit TokenStore(std::string_view localDataName);

    /// A record that cannot be read, or that is no token, counts as none. `factory` stands in for a missing one.
    std::shared_ptr<OAuthToken> load(const platform::Callback<std::shared_ptr<OAuthToken>()>& factory) const;
    /// None deletes the record.
    void save(std::shared_ptr<OAuthToken> token);

private:
    std::string _localDataName;
    std::optional<std::shared_ptr<OAuthToken>> _unwritten; // what the last save could not write
};

} // namespace morvik
