/*
 * Resolves a second set of textures on the first call of its own `instance`, apart from those of
 * `FrameResource`. The base is a template over the index class, so each index has its own
 * `manager`: setting that of `FrameResource` does nothing for this one. A picture that no atlas
 * holds leaves its field empty.
 */
#pragma once

#include "quorvane/ArtIndex.h"

namespace quorvane {

/// The index of the mode icons and the newspaper pictures.
class FrameResource2 : public ArtIndex<FrameResource2> {
public:
    // The names mirror those in the art files.
    const platform::TexturePtr mode_texture_training_ani0 = find("mode.psd/training/ani0");
    const platform::TexturePtr mode_texture_training_ani1 = find("mode.psd/training/ani1");
    const platform::TexturePtr mode_texture_training_ani2 = find("mode.psd/training/ani2");
    const platform::TexturePtr mode_texture_training_ani3 = find("mode.psd/training/ani3");

    // Five pictures, 0 to 4, against four for training: the count belongs to each folder.
    const platform::TexturePtr mode_texture_ranking_ani0 = find("mode.psd/ranking/ani0");
    const platform::TexturePtr mode_texture_ranking_ani1 = find("mode.psd/ranking/ani1");
    const platform::TexturePtr mode_texture_ranking_ani2 = find("mode.psd/ranking/ani2");
    const platform::TexturePtr mode_texture_ranking_ani3 = find("mode.psd/ranking/ani3");
    const platform::TexturePtr mode_texture_ranking_ani4 = find("mode.psd/ranking/ani4");

    // This folder has an underscore of its own, so a field name cannot be split back into its path
    // at the underscores.
    const platform::TexturePtr mode_texture_casual_night_ani0 = find("mode.psd/casual_night/ani0");
    const platform::TexturePtr mode_texture_casual_night_ani1 = find("mode.psd/casual_night/ani1");
    const platform::TexturePtr mode_texture_casual_night_ani2 = find("mode.psd/casual_night/ani2");
    const platform::TexturePtr mode_texture_casual_night_ani3 = find("mode.psd/casual_night/ani3");

    // The numbers go from 1 to 3 here and `x` stands outside them, so a loop that counts upwards
    // would ask for an `ani2` that is not listed.
    const platform::TexturePtr mode_texture_casual_day_x = find("mode.psd/casual_day/x");
    const platform::TexturePtr mode_texture_casual_day_ani0 = find("mode.psd/casual_day/ani0");
    const platform::TexturePtr mode_texture_casual_day_ani1 = find("mode.psd/casual_day/ani1");
    const platform::TexturePtr mode_texture_casual_day_ani3 = find("mode.psd/casual_day/ani3");
    const platform::TexturePtr mode_texture_casual_day_ani4 = find("mode.psd/casual_day/ani4");

    const platform::TexturePtr newspaper_texture_paper_day1 = find("newspaper.psd/paper/day1");
    const platform::TexturePtr newspaper_texture_paper_noHealth = find("newspaper.psd/paper/noHealth");
    const platform::TexturePtr newspaper_texture_paper_manyGoals = find("newspaper.psd/paper/manyGoals");
    const platform::TexturePtr newspaper_texture_paper_boo = find("newspaper.psd/paper/boo");

    // "paper_day" is a separate folder, whereas `paper_day1` above is the layer "day1" in "paper".
    const platform::TexturePtr newspaper_texture_paper_day_tryBeatRecord =
        find("newspaper.psd/paper_day/tryBeatRecord");
    const platform::TexturePtr newspaper_texture_paper_day_beatRecord = find("newspaper.psd/paper_day/beatRecord");

    const platform::TexturePtr newspaper_texture_paper_night_fieldDamage =
        find("newspaper.psd/paper_night/fieldDamage");
    const platform::TexturePtr newspaper_texture_paper_night_strangeLight =
        find("newspaper.psd/paper_night/strangeLight");
};

} // namespace quorvane
