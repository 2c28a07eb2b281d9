#include "morvik/data/renderers/DescriptiveListItemData.h"

#include "morvik/display/managers/fonts/FontsManager.h"
#include "platform/kit/text/TextRenderer.h"

namespace morvik {

DescriptiveListItemData::DescriptiveListItemData(platform::TexturePtr texture, std::string_view label,
                                                 std::string_view description, std::any storage)
    : SimpleListItemData(std::move(texture), label),
      textRendererAccessoryStyleName(FontsManager::DEFAULT_DESCRIPTIVE_TEXT_LEFT_FORMAT), _description(description) {
    setStorage(std::move(storage));
}

platform::DisplayObjectPtr DescriptiveListItemData::defaultAccessoryFactory(IListItemData& /*item*/) {
    auto text = platform::create<platform::BitmapFontTextRenderer>();
    text->addStyleName(textRendererAccessoryStyleName);
    text->setWordWrap(true);
    text->setTouchable(false);
    return text;
}

DescriptiveListItemData& DescriptiveListItemData::setRendererAccessoryStyleName(std::string_view name) {
    textRendererAccessoryStyleName = name;
    return *this;
}

} // namespace morvik
