#pragma once

#include "platform/core/Ref.h"
#include "platform/kit/core/StyleProvider.h"

#include <set>

namespace platform {

/// Fills the class-wide style providers, and empties them again when it is disposed.
///
///     setDefaultStyle<Button>(this, &MyTheme::styleButton);
///     setStyle<Button>("flat", this, &MyTheme::styleFlatButton);
class Theme : public virtual Object {
public:
    virtual void dispose();

protected:
    /// `function` is a member function of `theme` or a lambda; it is called only while the theme lives.
    template <class T, class Self, class Function>
    void setDefaultStyle(Self* theme, Function function) {
        providerOf<T>().setDefaultStyle(guarded(theme, std::move(function)));
    }

    template <class T, class Self, class Function>
    void setStyle(std::string_view styleName, Self* theme, Function function) {
        providerOf<T>().setStyle(styleName, guarded(theme, std::move(function)));
    }

private:
    template <class T>
    StyleProvider<T>& providerOf() {
        StyleProvider<T>& provider = *T::globalStyleProvider;
        _providers.insert(&provider);
        return provider;
    }

    std::set<StyleProviderBase*> _providers;
};

} // namespace platform
