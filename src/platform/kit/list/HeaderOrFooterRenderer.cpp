/*
 * Shows a group's caption as an untouchable button, labelled at construction and given a picture,
 * if it has one, at commit.
 */
#include "platform/kit/list/HeaderOrFooterRenderer.h"

namespace platform {

HeaderOrFooterRenderer::HeaderOrFooterRenderer(Value data) : _data(std::move(data)) {
    setTouchable(false);
    setHorizontalAlign(HorizontalAlign::Left);
    setLabel(defaultItemLabel(_data));
}

void HeaderOrFooterRenderer::commit() {
    // An icon that is already set wins, so later commits do not make another loader.
    if (const ImageSource source = contentSourceFunction ? contentSourceFunction(_data) : ImageSource();
        source && !defaultIcon()) {
        const auto loader = contentLoaderFactory ? contentLoaderFactory() : create<ImageLoader>();
        loader->setSource(source);
        setDefaultIcon(loader);
    }
    Button::commit();
}

} // namespace platform
