#pragma once

#include "morvik/data/values/Params.h"

namespace morvik {

/// Parameters with a base address. For `get` and `set`, the name "mainURL" is that address, never a parameter.
class Url : public Params {
public:
    static constexpr std::string_view MAIN_URL = "mainURL";

    explicit Url(std::string_view mainURL = {}) : _mainURL(mainURL) {}

    const std::string& mainURL() const { return _mainURL; }
    void setMainURL(std::string_view mainURL) { _mainURL = mainURL; }

    platform::Value get(std::string_view name) const override;
    void set(std::string_view name, platform::Value value) override;

    /// The whole address. The base is used as it stands, even if it has a query of its own.
    std::string toString(std::string_view delimiter = "&", bool isURLEncoded = true) const override;

    std::shared_ptr<Params> clone() const override { return cloneUrl(); }
    std::shared_ptr<Url> cloneUrl() const;

private:
    std::string _mainURL;
};

} // namespace morvik
