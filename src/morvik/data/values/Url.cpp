/*
 * Keeps the base address apart from the parameters and joins the two when rendering.
 */
#include "morvik/data/values/Url.h"

namespace morvik {

platform::Value Url::get(std::string_view name) const {
    return name == MAIN_URL ? platform::Value(_mainURL) : Params::get(name);
}

void Url::set(std::string_view name, platform::Value value) {
    if (name == MAIN_URL) {
        _mainURL = value.isNone() ? "" : valueText(value);
    } else {
        Params::set(name, std::move(value));
    }
}

std::string Url::toString(std::string_view delimiter, bool isURLEncoded) const {
    // Without parameters no "?" is added; without a base, the query stands alone.
    if (values().empty()) {
        return _mainURL;
    }
    const std::string query = Params::toString(delimiter, isURLEncoded);
    return _mainURL.empty() ? query : _mainURL + "?" + query;
}

std::shared_ptr<Url> Url::cloneUrl() const {
    // `set` keeps the address out of values(), so merge cannot carry it and the constructor has
    // to.
    auto copy = platform::create<Url>(_mainURL);
    copy->merge(this);
    return copy;
}

} // namespace morvik
