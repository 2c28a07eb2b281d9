/*
 * Stores one history entry by value, so that a recorder can keep its events in a plain vector.
 */
#pragma once

#include "morvik/game/recorders/keys/IBaseKey.h"

#include <cstdint>

namespace morvik {

class ITimer;

class BaseKey final : public IBaseKey {
public:
    // `lastKey` is read here but not kept. Null starts a history: no keys carry over and the gap
    // is 0.
    BaseKey(const ITimer& timer, std::uint32_t keyDown, std::uint32_t keyUp, const IBaseKey* lastKey) {
        reset(timer, keyDown, keyUp, lastKey);
    }

    void reset(const ITimer& timer, std::uint32_t keyDown, std::uint32_t keyUp, const IBaseKey* lastKey);

    std::uint32_t press() const override { return _press; }
    std::uint32_t release() const override { return _release; }
    double actualTime() const override { return _actualTime; }
    double deltaTime() const override { return _deltaTime; }

private:
    std::uint32_t _press = 0;
    std::uint32_t _release = 0;
    double _actualTime = 0;
    double _deltaTime = 0;
};

} // namespace morvik
