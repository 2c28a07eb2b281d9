#pragma once

#include "morvik/data/renderers/SimpleListItemData.h"

namespace morvik {

/// A row whose accessory is its description, as wrapped text.
class DescriptiveListItemData : public SimpleListItemData {
public:
    DescriptiveListItemData(platform::TexturePtr texture, std::string_view label, std::string_view description,
                            std::any storage = {});

    virtual std::string description() const { return _description; }
    void setDescription(std::string_view description) { _description = description; }

    // Whatever is stored through the setters, the accessory shows the description.
    std::string accessoryPropertyName() const override { return "text"; }
    platform::Value accessoryPropertyValue() const override { return description(); }
    platform::DisplayObjectPtr defaultAccessoryFactory(IListItemData& item) override;

    DescriptiveListItemData& setRendererAccessoryStyleName(std::string_view name);

    /// The text style of the description, read when its renderer is made.
    std::string textRendererAccessoryStyleName;

private:
    std::string _description;
};

} // namespace morvik
