#pragma once

#include "morvik/display/components/lists/SimpleListItemRenderer.h"

namespace morvik {

/// The row of a settings list. It passes the "change" and "triggered" of its accessory, on the right, to its item.
class SettingListItemRenderer : public SimpleListItemRenderer {
public:
    SettingListItemRenderer();

protected:
    /// The item prepares the accessory first, so that a slider has its range before it gets its value.
    void updateAccessory() override;

private:
    void tellItem(std::string_view eventType, platform::DisplayObject& control);
};

} // namespace morvik
