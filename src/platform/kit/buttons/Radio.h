#pragma once

#include "platform/kit/buttons/ToggleButton.h"

namespace platform {

/// A toggle that a tap only selects. Of the radios of one parent, at most one is selected.
class Radio : public ToggleButton {
public:
    static inline Global<StyleProvider<Radio>> globalStyleProvider;

    Radio();

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    bool selectionAfterTap() const override { return true; }

private:
    void deselectSiblings();
};

} // namespace platform
