/*
 * Edits a record's number with a slider. The base class stores and saves the value, while this
 * class gives the slider its range and handles its moves. Each event first puts the slider's
 * number into the row as a temporary value; if that differs from the stored one, a callout shows
 * it and the row's own callback runs.
 */
#include "morvik/data/renderers/settings/SliderSettingListItemData.h"

#include "morvik/data/records/SettingRecord.h"
#include "morvik/display/GUIUtil.h"
#include "platform/core/Callback.h"
#include "platform/kit/list/ItemRenderer.h"
#include "platform/kit/popup/Callout.h"
#include "platform/kit/range/Slider.h"

#include <algorithm>

namespace morvik {
namespace {

// Shared by all slider rows, so that a move in one row can close the callout of another.
platform::Global<platform::Ref<platform::Callout>> currentCallout;

void showValueCallout(platform::Slider& slider) {
    if (platform::Callout* callout = currentCallout->get()) {
        callout->close(true);
    }
    const auto text = GUIUtil::createGUIRenderer(platform::numberToText(slider.value()));
    currentCallout = platform::Callout::show(text, slider, platform::Side::Left, false);
}

} // namespace

SliderSettingListItemData::SliderSettingListItemData(std::shared_ptr<SettingRecord> record,
                                                     platform::TexturePtr texture, std::string_view label,
                                                     AccessoryFactory sliderFactory, int minimum, int maximum,
                                                     platform::Callback<void()> onChangeFunc)
    : BaseSettingListItemData(std::move(record), std::move(texture), label, "value", std::move(sliderFactory)),
      _minimum(minimum), _maximum(maximum), _onChangeFunc(std::move(onChangeFunc)) {}

platform::Value SliderSettingListItemData::defaultValue() const {
    const platform::Value stored = BaseSettingListItemData::defaultValue(); // none without a record
    // In a range of 0 to 100, a default of 150 becomes 100 and one of -5 becomes 0.
    return stored.isNone() ? stored
                           : platform::Value(std::max<double>(_minimum, std::min<double>(stored.toNumber(), _maximum)));
}

platform::Value SliderSettingListItemData::value() const {
    const platform::Value stored = BaseSettingListItemData::value();
    // A stored value that is not none implies a record, so record() can be used without a test.
    // Taking its number lets hasUnSaveSetting() compare it with the number from the slider.
    return stored.isNone() ? stored : record()->number();
}

void SliderSettingListItemData::saveSetting() {
    if (alertFunction) {
        // Called before the write, while tempValue() still gives the edit and value() the stored
        // number. A new temporary value set here is the one that gets saved, and an exception
        // prevents the save.
        alertFunction(*this);
    }
    BaseSettingListItemData::saveSetting();
}

platform::DisplayObjectPtr SliderSettingListItemData::defaultAccessoryFactory(IListItemData& /*item*/) {
    auto slider = platform::create<platform::Slider>();
    // The range is left to updateAccessory(), which also sets it on sliders from a factory given
    // to the constructor.
    slider->setStep(1);
    return slider;
}

void SliderSettingListItemData::updateAccessory(platform::DisplayObject& accessory) {
    auto* slider = dynamic_cast<platform::Slider*>(&accessory);
    if (!slider) {
        throw platform::Error();
    }
    // The range must be in place before the renderer sets the value, which could otherwise fall
    // outside the slider's current limits.
    slider->setMinimum(_minimum);
    slider->setMaximum(_maximum);
}

void SliderSettingListItemData::onEvent(std::string_view /*type*/, platform::DisplayObject& itemRenderer,
                                        platform::DisplayObject& accessory) {
    const auto* renderer = dynamic_cast<platform::ItemRenderer*>(&itemRenderer);
    // The edit goes to the row that the renderer holds now, not simply to this object.
    const auto row = renderer ? renderer->data().object<ISettingListItemData>() : nullptr;
    auto* slider = dynamic_cast<platform::Slider*>(&accessory);
    if (!row || !slider) {
        return;
    }
    // Must come before the test below, which reads the temporary value. With 50 stored, a move to
    // 55 passes on to the callout, and a move to 50 returns early.
    row->setTempValue(slider->value());
    if (!row->hasUnSaveSetting()) {
        return;
    }
    showValueCallout(*slider);
    if (_onChangeFunc) {
        _onChangeFunc();
    }
}

} // namespace morvik
