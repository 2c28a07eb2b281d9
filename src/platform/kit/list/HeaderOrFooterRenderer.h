#pragma once

#include "platform/kit/list/ItemRenderer.h"

namespace platform {

/// The header or the footer of a group: a text, or a picture for an entry that `contentSourceFunction` gives one.
class HeaderOrFooterRenderer : public Button {
public:
    static inline Global<StyleProvider<HeaderOrFooterRenderer>> globalStyleProvider;

    explicit HeaderOrFooterRenderer(Value data = {});

    ItemRenderer::Reader<ImageSource> contentSourceFunction;
    ImageLoader::Factory contentLoaderFactory;

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;

private:
    Value _data;
};

} // namespace platform
