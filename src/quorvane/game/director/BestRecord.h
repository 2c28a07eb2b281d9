#pragma once

#include "morvik/data/records/BaseRecord.h"
#include "morvik/game/properties/FluctuationProperty.h"
#include "morvik/game/properties/NumericProperty.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class TextRenderer;
}

namespace quorvane {

class BaseScript;

/// The mode's best result, on the device and on the HUD. It follows the gain as that rises, so that a game which
/// is cut short loses nothing.
class BestRecord {
public:
    /// With an empty name there is no record, and nothing here does anything.
    BestRecord(BaseScript& script, std::string_view storageRecordName);

    morvik::NumericProperty& proBestRecord() { return _proBestRecord; }
    /// The best that this game has beaten; 0 until it has.
    double lastRecord() const { return _lastRecord; }
    platform::Rectangle textArea() const;

    void showStored();
    /// In every step.
    void follow(double gain);
    /// In every display frame.
    void flash();

private:
    void saveRecord(double gain);

    BaseScript& _script;
    std::optional<morvik::BaseRecord> _record;
    morvik::NumericProperty _proBestRecord;
    morvik::FluctuationProperty _flashAlpha;
    std::shared_ptr<platform::TextRenderer> _text;
    double _lastRecord = 0;
    bool _flashingTxtRecord = false;
};

} // namespace quorvane
