#pragma once

#include "platform/kit/core/Control.h"

namespace platform {

/// What a navigator shows, in the size of the stage. It leaves its children where they are put.
class Screen : public Control {
public:
    static inline Global<StyleProvider<Screen>> globalStyleProvider;

    /// Takes one of the properties of its navigator item. The base knows the numbers of `property`;
    /// any other name is an error.
    virtual void applyProperty(std::string_view name, const Value& value);

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
};

} // namespace platform
