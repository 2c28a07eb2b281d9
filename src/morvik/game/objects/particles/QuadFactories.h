/*
 * Offers particle factories that can be built without arguments, since each builder has default
 * colours and a default size. A builder only returns a callable; no quad exists until that is
 * called.
 */
#pragma once

#include "morvik/game/objects/particles/ParticleFactory.h"
#include "platform/core/Color.h"

namespace morvik {

/// Ready-made factories. Each makes a new, centred and untouchable quad at every call, in a random colour or grey
/// between the two given.
class QuadFactories {
public:
    // Serves as both width and height, so quads are square unless a size is given.
    static constexpr double DEFAULT_SIZE = 10;

    static ParticleFactory buildQuadFunc(platform::Color color = platform::WHITE, double width = DEFAULT_SIZE,
                                         double height = DEFAULT_SIZE);
    static ParticleFactory buildRandomColorQuadFunc(platform::Color lowerColor = platform::BLACK,
                                                    platform::Color upperColor = platform::WHITE,
                                                    double width = DEFAULT_SIZE, double height = DEFAULT_SIZE);
    static ParticleFactory buildRandomMonoFunc(int lowerGrey = 0, int upperGrey = 255, double width = DEFAULT_SIZE,
                                               double height = DEFAULT_SIZE);

    // The default bounds differ in green alone, from 0x00 to 0x7F, which spans red to orange.
    static ParticleFactory buildFireFunc(platform::Color lowerColor = 0xFF0000, platform::Color upperColor = 0xFF7F00,
                                         double width = DEFAULT_SIZE, double height = DEFAULT_SIZE);
    // The default bounds differ in blue alone, from 0x00 to 0xFF, which spans yellow to white.
    static ParticleFactory buildGoldenFunc(platform::Color lowerColor = 0xFFFF00, platform::Color upperColor = 0xFFFFFF,
                                           double width = DEFAULT_SIZE, double height = DEFAULT_SIZE);
    // The default bounds differ in green alone, from 0x00 to 0xD2, which spans blue to a light
    // blue.
    static ParticleFactory buildColdFunc(platform::Color lowerColor = 0x0000FF, platform::Color upperColor = 0x00D2FF,
                                         double width = DEFAULT_SIZE, double height = DEFAULT_SIZE);
    // The default upper grey, 109, is the default lower one of buildWhiteSmokeFunc, so the two
    // ranges meet.
    static ParticleFactory buildDarkSmokeFunc(int lowerGrey = 50, int upperGrey = 109, double width = DEFAULT_SIZE,
                                              double height = DEFAULT_SIZE);
    static ParticleFactory buildWhiteSmokeFunc(int lowerGrey = 109, int upperGrey = 255, double width = DEFAULT_SIZE,
                                               double height = DEFAULT_SIZE);
};

} // namespace morvik
