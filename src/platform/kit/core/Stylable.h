#pragma once

#include "platform/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DisplayObject;
class StyleProviderBase;

/// The contract of a control: it carries style names, is styled once, and can be validated.
/// A display object that is no `Control` fulfils it by inheriting this (virtually) too.
class Stylable : public virtual Object {
public:
    const std::vector<std::string>& styleNameList() const { return _styleNames; }
    bool hasStyleName(std::string_view name) const;
    /// An empty name, and one that is already there, is not added.
    void addStyleName(std::string_view name);

    /// The own provider where one was set, else that of the class; none when there is neither.
    const StyleProviderBase* styleProvider() const;
    virtual void setStyleProvider(std::shared_ptr<const StyleProviderBase> provider);

    /// Asks for a draw before the next frame is shown.
    virtual void invalidate() {}
    /// Brings the object up to date now.
    virtual void validate() = 0;

    DisplayObject& displayObject();

protected:
    /// A class with a `globalStyleProvider` returns `globalStyleProvider->orElse(Base::defaultStyleProvider())`.
    virtual const StyleProviderBase* defaultStyleProvider() const { return nullptr; }
    void applyStyle();

    /// The usual setter: stores a different value and invalidates. Tells whether it did.
    template <class T>
    bool change(T& field, std::type_identity_t<T> value) {
        if constexpr (std::is_floating_point_v<T>) {
            if (!isGiven(field) && !isGiven(value)) {
                return false;
            }
        }
        if (field == value) {
            return false;
        }
        field = std::move(value);
        invalidate();
        return true;
    }

private:
    std::vector<std::string> _styleNames;
    std::shared_ptr<const StyleProviderBase> _styleProvider;
};

} // namespace platform
