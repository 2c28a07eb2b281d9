/*
 * Builds factories for centred quads that ignore touches. The builders all end in quadFactory and
 * differ in the colour picker they hand it: a fixed colour, a random colour or a random grey. The
 * named effects pass their arguments straight on, so what sets them apart is the default bounds in
 * their declarations.
 */
#include "morvik/game/objects/particles/QuadFactories.h"

#include "morvik/display/GUIUtil.h"
#include "platform/display/tree/Quad.h"

namespace morvik {

namespace {

// The picker runs once for each quad, not once for each factory, so quads of one factory can
// differ in colour. It is copied into the factory together with the size, which lets the factory
// outlive this call. The copy is const inside the lambda, so a picker needs a const call operator.
template <class PickColor>
ParticleFactory quadFactory(double width, double height, PickColor pickColor) {
    // The used particle is left alone: a caller that passes one still gets a new quad.
    return [=](const platform::DisplayObjectPtr& /*recycled*/) {
        auto quad = platform::create<platform::Quad>(width, height, pickColor());
        // With the pivot in the middle, rotation and scaling work about the centre, and the
        // position of the quad is that of its centre.
        quad->alignPivot();
        quad->setTouchable(false);
        return quad;
    };
}

} // namespace

ParticleFactory QuadFactories::buildQuadFunc(platform::Color color, double width, double height) {
    return quadFactory(width, height, [=] { return color; });
}

ParticleFactory QuadFactories::buildRandomColorQuadFunc(platform::Color lowerColor, platform::Color upperColor,
                                                        double width, double height) {
    return quadFactory(width, height, [=] { return GUIUtil::getRandomColor(lowerColor, upperColor); });
}

ParticleFactory QuadFactories::buildRandomMonoFunc(int lowerGrey, int upperGrey, double width, double height) {
    return quadFactory(width, height, [=] { return GUIUtil::getRandomMonoColor(lowerGrey, upperGrey); });
}

ParticleFactory QuadFactories::buildFireFunc(platform::Color lowerColor, platform::Color upperColor, double width,
                                             double height) {
    return buildRandomColorQuadFunc(lowerColor, upperColor, width, height);
}

ParticleFactory QuadFactories::buildGoldenFunc(platform::Color lowerColor, platform::Color upperColor, double width,
                                               double height) {
    return buildRandomColorQuadFunc(lowerColor, upperColor, width, height);
}

ParticleFactory QuadFactories::buildColdFunc(platform::Color lowerColor, platform::Color upperColor, double width,
                                             double height) {
    return buildRandomColorQuadFunc(lowerColor, upperColor, width, height);
}

ParticleFactory QuadFactories::buildDarkSmokeFunc(int lowerGrey, int upperGrey, double width, double height) {
    return buildRandomMonoFunc(lowerGrey, upperGrey, width, height);
}

ParticleFactory QuadFactories::buildWhiteSmokeFunc(int lowerGrey, int upperGrey, double width, double height) {
    return buildRandomMonoFunc(lowerGrey, upperGrey, width, height);
}

} // namespace morvik
