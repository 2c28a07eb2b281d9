#pragma once

#include "platform/kit/core/Control.h"

namespace platform {

class ScreenNavigator;

/// What a navigator shows, in the size of the stage. It leaves its children where they are put.
class Screen : public Control {
public:
    static inline Global<StyleProvider<Screen>> globalStyleProvider;

    /// The navigator that last showed it.
    ScreenNavigator* owner() const;

    /// Takes one of the properties of its navigator item. The base knows the numbers of `property`;
    /// any other name is an error.
    virtual void applyProperty(std::string_view name, const Value& value);

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }

private:
    friend class ScreenNavigator;

    Ref<ScreenNavigator> _owner;
};

} // namespace platform
