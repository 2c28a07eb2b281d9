#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/kit/core/Stylable.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace platform {

class StyleProviderBase {
public:
    /// Runs the function of each style name that `target` carries, in their order and including the names that
    /// these functions add; when there is none, runs the default function.
    void applyTo(Stylable& target) const;

    bool isEmpty() const { return !_default && _byName.empty(); }
    void clear();

    /// A class for which nothing is registered is styled as its base class is.
    const StyleProviderBase* orElse(const StyleProviderBase* inherited) const { return isEmpty() ? inherited : this; }

protected:
    Callback<void(Stylable&)> _default;
    std::map<std::string, Callback<void(Stylable&)>, std::less<>> _byName;
};

/// The style functions of one class. Registering again replaces.
template <class T>
class StyleProvider : public StyleProviderBase {
public:
    using Function = Callback<void(T&)>;

    void setDefaultStyle(Function function) { _default = widen(std::move(function)); }
    void setStyle(std::string_view styleName, Function function) {
        _byName.insert_or_assign(std::string(styleName), widen(std::move(function)));
    }

private:
    static Callback<void(Stylable&)> widen(Function function) {
        return [function = std::move(function)](Stylable& target) { function(dynamic_cast<T&>(target)); };
    }
};

} // namespace platform
