/*
 * Builds the four particle settings once, each from a picture, a scale and a function that dresses
 * the single particle. The textures are copied into the factories, so FrameResource must have them
 * loaded before this is constructed. Only the star's decay changes afterwards, with the combo.
 */
#include "quorvane/game/director/effects/ParticleSettings.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/tree/Image.h"
#include "platform/host/Host.h"
#include "quorvane/FrameResource.h"
#include "quorvane/data/Positions.h"

namespace quorvane {

namespace {

using ParticleImage = std::shared_ptr<platform::Image>;

/// Particles of one picture; `dress` gives each its colour and alpha.
template <class Dress>
ParticleSettings::Setting createSetting(const platform::TexturePtr& texture, double scale, Dress dress) {
    // Gets either a used image to dress again or null, which asks for a new one. A used image may
    // carry another picture, so its texture and size are renewed before the pivot is centred on
    // them.
    const auto factory = [texture, scale, dress](ParticleImage image) {
        if (image) {
            image->setTexture(texture);
            image->readjustSize();
        } else {
            image = platform::create<platform::Image>(texture);
        }
        image->alignPivot();
        image->setScale(scale);
        dress(*image);
        return image;
    };
    return platform::create<morvik::ParticleSetting>(morvik::particleFactoryOf<platform::Image>(factory),
                                                     morvik::ParticleClass::of<platform::Image>());
}

ParticleSettings::Setting createConfetti(double alpha) {
    return createSetting(FrameResource::instance().effects_texture_effect_rect, 0.25, [alpha](platform::Image& image) {
        // One draw decides both choices, which gives each colour about a third: 0.2 leaves
        // 0xFF0000, 0.5 gives 0xFF9400 and 0.8 gives 0xFFF600.
        const double draw = platform::randomNumber();
        const platform::Color warm = draw > 0.33 ? 0xFF9400 : 0xFF0000;
        image.setColor(draw > 0.66 ? 0xFFF600 : warm);
        image.setAlpha(alpha);
    });
}

} // namespace

ParticleSettings::ParticleSettings()
    : move(createSetting(FrameResource::instance().effects_texture_effect_dust, 2.5,
                         [](platform::Image& image) { image.setAlpha(0.4 + 0.5 * platform::randomNumber()); })),
      star(createSetting(FrameResource::instance().effects_texture_effect_star, 0.5,
                         [](platform::Image& image) { image.setAlpha(0.3); })),
      newRecord(createConfetti(0.5)), complete(createConfetti(0.9)) {
    move->setDuration(0.25, 1, 12)
        .setBornInArea(120, 50)
        .setDecayProperties({{"scale", 0.5}, {"alpha", 0.1}, {"rotation", 0.5}}, {{"scale", 0.2}, {"rotation", -1}})
        .setDecayInArea(100, 100);

    star->setDuration(0.35, 0.7, 20).setDecayInArea(200, 200, -250);
    // The chain above sets no decay properties for the star, so this gives it some before the
    // first combo arrives.
    setStarAlpha(0.75);

    // Turns 50 units of the stage into units of the court, where this burst is shown: at a scale
    // of 2 the corner is -25.
    const double corner = -50 / positions().SCALE;
    newRecord->setDuration(0.2, 0.4, 100)
        .setBornInArea(0, 0, corner, corner)
        .setDecayProperties({{"scale", 0.75}, {"alpha", 0.75}, {"rotation", 3}}, {{"scale", 0.2}, {"rotation", -6}})
        .setDecayInArea(300, 300, 150, 150);

    // The particles spread across the stage, so their path is measured by its width. Effects
    // places this emitter at (0, 0) on the popup plane.
    const double width = platform::currentStage().stageWidth();
    complete->setDuration(0.2, 0.7, 100)
        .setBornInArea(20, 20, 0, -50)
        .setDecayProperties({{"x", width / 2}, {"y", 20}, {"scale", 0.4}, {"alpha", 0.9}, {"rotation", 2}},
                            {{"x", width}, {"y", -350}, {"scale", 0.3}, {"rotation", -4}}, platform::Ease::powerOut(3));
}

// Scale and rotation are passed again with each new alpha, because the call takes the properties
// as a whole. It can be const, as it changes the setting pointed to and not the pointer.
void ParticleSettings::setStarAlpha(double alpha) const {
    star->setDecayProperties({{"scale", 2.5}, {"alpha", alpha}, {"rotation", 0.5}}, {{"scale", 1.5}, {"rotation", -1}},
                             platform::Ease::powerOut(3));
}

} // namespace quorvane
