#include "morvik/data/input/GameInputRecord.h"

#include "morvik/constants/GamePad.h"
#include "morvik/util/BitOperations.h"
#include "platform/core/Number.h"

namespace morvik {
namespace {

/// The device's name is stored beside the controls, and must drive nothing even if it reads as a number.
std::uint32_t inputBitsOf(const platform::Value& value) {
    return value.isNumber() ? platform::toUint32(value.toNumber()) : GamePad::EMPTY;
}

} // namespace

std::string GameInputRecord::getControlId(std::uint32_t gamePadId) const {
    for (const auto& [controlId, value] : data()) {
        if (BitOperations::isCollideWith(inputBitsOf(value), gamePadId)) {
            return controlId;
        }
    }
    return std::string(NO_CONTROL);
}

std::uint32_t GameInputRecord::getGamePadId(std::string_view controlId) const {
    const auto found = data().find(controlId);
    return found != data().end() ? inputBitsOf(found->second) : GamePad::EMPTY;
}

bool GameInputRecord::isInverted(std::string_view controlId) const {
    const std::uint32_t inputs = getGamePadId(controlId);
    return BitOperations::isCollideWith(inputs, GamePad::AXIS) &&
           BitOperations::isCollideWith(inputs, GamePad::INVERT_AXIS);
}

} // namespace morvik
