/*
 * Loads the stored best, compares the running gain with it and writes any improvement to the
 * property, the storage and the HUD text together. follow() detects the improvement, saveRecord()
 * stores and announces it, and flash() then pulses the text for as long as the object lives. The
 * optional _record is the switch for all of this: the constructor sets it and _text together or
 * leaves both empty.
 */
#include "quorvane/game/director/BestRecord.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/game/planes/InterfacePlane.h"
#include "platform/kit/text/TextRenderer.h"
#include "platform/storage/RecordGroup.h"
#include "quorvane/game/BaseScript.h"
#include "quorvane/sound/MainSoundManager.h"

namespace quorvane {

namespace {

constexpr std::string_view BEST_GROUP = "best";
constexpr double RECORD_TEXT_INSET = 13;
constexpr double RECORD_FLASH_MIN_ALPHA = 0.2;

} // namespace

BestRecord::BestRecord(BaseScript& script, std::string_view storageRecordName)
    : _script(script), _flashAlpha(script.timer(), 1, 1, RECORD_FLASH_MIN_ALPHA) {
    if (storageRecordName.empty()) {
        return;
    }
    platform::RecordGroup::open(BEST_GROUP)->keepsHigherNumbers = true;
    _proBestRecord.setValue(_record.emplace(BEST_GROUP, storageRecordName, 0).number());
    _proBestRecord.setToStringFunc([&script] { return script.getBestRecordFunc(); });

    morvik::InterfacePlane& plane = **BaseScript::PLANE_UI;
    _text = plane.addGUIChild(morvik::GUIUtil::createGUIRenderer(" ", BaseScript::FONTS_RECORD), "record");
    _text->setPosition(plane.designer().x() + RECORD_TEXT_INSET, RECORD_TEXT_INSET);
}

platform::Rectangle BestRecord::textArea() const {
    return _text ? platform::Rectangle{_text->x(), _text->y(), _text->width(), _text->height()} : platform::Rectangle{};
}

void BestRecord::showStored() {
    if (_record) {
        _text->setText("Personal Best:\n" + _proBestRecord.toString());
    }
}

void BestRecord::follow(double gain) {
    if (_record && gain > _proBestRecord.value()) {
        saveRecord(gain);
    }
}

void BestRecord::saveRecord(double gain) {
    // exchange() returns the old flag, so the sound and the saved old best belong to the first
    // improvement only. With a stored best of 50, gains of 51 and then 52 both leave _lastRecord
    // at 50.
    const bool isFirst = !std::exchange(_flashingTxtRecord, true);
    if (isFirst) {
        _lastRecord = _proBestRecord.value();
        MainSoundManager::playEffect(MainSoundManager::SFX_QV_HINT);
    }
    _proBestRecord.setValue(gain);
    _record->trySetValue(gain);
    // A first ever result has beaten a best of 0, so it gets the new text but no effect.
    if (isFirst && _lastRecord > 0) {
        _script.createNewRecordEffect();
    }
    _text->setText("New Record!\n+ " + _script.getNewRecordDiff());
}

void BestRecord::flash() {
    if (_flashingTxtRecord) {
        _flashAlpha.update();
        _text->setAlpha(_flashAlpha.value());
    }
}

} // namespace quorvane
