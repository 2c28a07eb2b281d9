#pragma once

#include "morvik/data/renderers/IListItemData.h"

namespace morvik {

/// A row that edits a stored setting. What the player changes stays temporary until the row is saved.
class ISettingListItemData : public virtual IListItemData {
public:
    virtual platform::Value defaultValue() const = 0;
    /// What is stored.
    virtual platform::Value value() const = 0;
    /// What is being edited; the stored value while there is none.
    virtual platform::Value tempValue() const = 0;
    virtual void setTempValue(platform::Value value) = 0;
    virtual bool hasUnSaveSetting() const = 0;

    /// Makes the stored value take effect.
    virtual void applySetting() = 0;
    /// Stores the edited value, if it differs. When that fails, it throws and the row stays unsaved.
    virtual void saveSetting() = 0;

    /// Prepares the accessory, before the renderer gives it the value.
    virtual void updateAccessory(platform::DisplayObject& accessory) = 0;
};

} // namespace morvik
