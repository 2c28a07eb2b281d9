/*
 * Edits one record through a temporary value that lies over the stored one. A change in the
 * control goes into the temporary value, which tempValue() prefers to the record's, and
 * saveSetting() writes it to the record and then clears it. The static methods make rows whose
 * control is a text input or a button. All rows share one set of used labels.
 */
#include "morvik/data/renderers/settings/BaseSettingListItemData.h"

#include "morvik/data/records/SettingRecord.h"
#include "morvik/display/ControlProperties.h"
#include "morvik/display/components/lists/SimpleListItemRenderer.h"
#include "platform/kit/buttons/Button.h"
#include "platform/kit/edit/TextInput.h"

#include <set>

namespace morvik {
namespace {

// Nothing here takes a label out again, so it stays in use after its row is destroyed.
platform::Global<std::set<std::string>> settingLabels;

} // namespace

BaseSettingListItemData::BaseSettingListItemData(std::shared_ptr<SettingRecord> record, platform::TexturePtr texture,
                                                 std::string_view label, std::string_view accessoryPropertyName,
                                                 AccessoryFactory accessoryFactory)
    : SimpleListItemData(std::move(texture), label, std::move(accessoryFactory)), _record(std::move(record)) {
    // `second` is false when the label was already in the set. Empty labels bypass the set, so
    // several rows may go without one.
    if (!label.empty() && !settingLabels->emplace(label).second) {
        throw platform::Error("Duplicated LSO ID.");
    }
    SimpleListItemData::setAccessoryPropertyName(accessoryPropertyName);
}

std::shared_ptr<BaseSettingListItemData> BaseSettingListItemData::createTextInputSettingListItemData(
    std::shared_ptr<SettingRecord> record, platform::TexturePtr texture, std::string_view label,
    std::string_view accessoryPropertyName, AccessoryFactory accessoryFactory) {
    // The factory passed on is not empty, so the constructor does not fall back on
    // defaultAccessoryFactory().
    return platform::create<BaseSettingListItemData>(
        std::move(record), std::move(texture), label, accessoryPropertyName,
        accessoryFactory ? std::move(accessoryFactory) : defaultTextInputAccessoryFactory);
}

std::shared_ptr<BaseSettingListItemData> BaseSettingListItemData::createButtonSettingListItemData(
    std::shared_ptr<SettingRecord> record, platform::TexturePtr texture, std::string_view label,
    std::string_view accessoryPropertyName, AccessoryFactory accessoryFactory) {
    return platform::create<BaseSettingListItemData>(
        std::move(record), std::move(texture), label, accessoryPropertyName,
        accessoryFactory ? std::move(accessoryFactory) : defaultButtonAccessoryFactory);
}

platform::DisplayObjectPtr BaseSettingListItemData::defaultButtonAccessoryFactory(IListItemData& /*item*/) {
    auto button = platform::create<platform::Button>();
    button->addStyleName(SimpleListItemRenderer::LIST_ITEM_RENDERER_BUTTON);
    return button;
}

platform::DisplayObjectPtr BaseSettingListItemData::defaultTextInputAccessoryFactory(IListItemData& item) {
    // A failed cast of a reference throws std::bad_cast, so this factory serves setting rows only.
    auto* row = &dynamic_cast<ISettingListItemData&>(item);
    auto input = platform::create<platform::TextInput>();
    // The lambda captures a plain pointer: a shared one, kept in the input's own listener, would
    // form a cycle and the input would never be freed.
    input->addEventListener(platform::Event::ADDED_TO_STAGE, row, [row, input = input.get()] {
        const platform::Value stored = row->value();
        ControlProperties::set(*input, row->accessoryPropertyName(), stored.isNone() ? "" : stored);
        // Drops an edit left from an earlier showing. It comes after the input is filled, so that
        // if filling raises a change, the "" shown for a missing value does not remain as the
        // edit.
        row->setTempValue(stored);
    });
    input->addEventListener(platform::Event::CHANGE, row, [row, input = input.get()] {
        row->setTempValue(ControlProperties::get(*input, row->accessoryPropertyName()));
    });
    return input;
}

platform::Value BaseSettingListItemData::defaultValue() const {
    return _record ? _record->defaultValue() : nullptr;
}

platform::Value BaseSettingListItemData::value() const {
    return _record ? _record->value() : nullptr;
}

bool BaseSettingListItemData::hasUnSaveSetting() const {
    const platform::Value edited = tempValue();
    // With 50 stored, an edit of 60 is unsaved, and an edit back to 50 is not. Without an edit,
    // tempValue() is the stored value itself and the two are equal.
    return _hasFailedWrite || (!edited.isNone() && edited != value());
}

void BaseSettingListItemData::applySetting() {
    if (_record) {
        // Works from the record alone, so an edit has no part in it until it is saved.
        _record->applySetting();
    }
}

void BaseSettingListItemData::saveSetting() {
    if (!_record || !hasUnSaveSetting()) {
        return;
    }
    // Set before the write, so that it stays true if setValue() throws. The record may then
    // already read as the new value, and without the flag the comparison would find nothing to
    // save on a second try.
    _hasFailedWrite = true;
    _record->setValue(tempValue());
    _hasFailedWrite = false;
    // Reached only after a successful write. From here on tempValue() follows the record again.
    _tempValue = {};
}

} // namespace morvik
