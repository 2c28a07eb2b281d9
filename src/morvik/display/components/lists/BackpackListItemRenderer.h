#pragma once

#include "morvik/display/components/lists/SimpleListItemRenderer.h"

namespace morvik {

/// A row with a style of its own, whose accessory always sits a little low.
class BackpackListItemRenderer : public SimpleListItemRenderer {
public:
    static inline platform::Global<platform::StyleProvider<BackpackListItemRenderer>> globalStyleProvider;

    using SimpleListItemRenderer::SimpleListItemRenderer;

protected:
    const platform::StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }

    void draw() override {
        SimpleListItemRenderer::draw();
        setAccessoryOffsetY(ACCESSORY_DROP);
    }

private:
    static constexpr double ACCESSORY_DROP = 10;
};

} // namespace morvik
