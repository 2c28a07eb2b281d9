#pragma once

#include "platform/kit/buttons/ToggleButton.h"

namespace platform {

/// A toggle that themes draw as a box to tick.
class Check : public ToggleButton {
public:
    static inline Global<StyleProvider<Check>> globalStyleProvider;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
};

} // namespace platform
