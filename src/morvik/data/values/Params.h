#pragma once

#include "morvik/data/values/PropertyBag.h"

#include <memory>
#include <string>
#include <string_view>

namespace morvik {

/// The parameters of a web request. A value that is itself a bag, `Params` or `Url` stays shared, and is read
/// at the moment of rendering.
class Params : public PropertyBag {
public:
    /// Skips none and the empty text, which leaves an earlier value in place. An object that is no bag is an error.
    virtual Params& addParam(std::string_view name, platform::Value value);

    /// Query text, in the order of the names. Only the values are encoded.
    virtual std::string toString(std::string_view delimiter = "&", bool isURLEncoded = true) const;

    /// Passes every entry through `addParam`.
    virtual Params& merge(const platform::Value::Map& link);
    /// None is ignored.
    Params& merge(const PropertyBag* link) { return link ? merge(link->values()) : *this; }

    virtual std::shared_ptr<Params> clone() const;

    /// How one value reads before encoding: nested parameters as their own text, other bags, maps and lists as JSON.
    static std::string valueText(const platform::Value& value);
    /// Percent-encodes a value's text, with every line break as a line feed.
    static std::string encode(std::string_view text);
};

} // namespace morvik
