// The steps that turn the sources under assets/ into what the game embeds. The build runs one step per call.

#include "bake/BitmapFont.h"
#include "bake/Drawing.h"
#include "bake/Mastering.h"
#include "bake/Movie.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace bake {
namespace {

using Arguments = std::span<const std::string>;

/// The drawings of one folder, after the picture step has rasterised them into another.
struct Pictures {
    Path sources;
    Path rasters;
    double defaultDensity;

    // Expects the source folder, the raster folder and the density, in that order, and ignores
    // further arguments. std::stod throws when the density does not start with a number.
    explicit Pictures(Arguments arguments)
        : sources(arguments[0]), rasters(arguments[1]), defaultDensity(std::stod(arguments[2])) {}

    // The SVG only supplies the density here; the pixels come from the PNG of the same name, which
    // must already exist.
    void addTo(Sheet& sheet, const std::string& name) const {
        const Drawing drawing(sources / (name + ".svg"), defaultDensity);
        sheet.addTrimmed(name, Image::readPng(rasters / (name + ".png")), drawing.density());
    }
};

// Only the exact word "loop" sets isLoop; whatever else stands there gives false.
SoundTarget parseSoundTarget(Arguments arguments) {
    return {.seconds = std::stod(arguments[0]), .loudness = std::stod(arguments[1]), .isLoop = arguments[2] == "loop"};
}

void pictureStep(Arguments arguments) {
    const Drawing drawing(arguments[0], std::stod(arguments[1]));
    // Words after the first three are the optional parts; without them the list is empty.
    drawing.rasterise(arguments[2], {arguments.begin() + 3, arguments.end()});
}

void iconStep(Arguments arguments) {
    const Drawing drawing(arguments[0], 1);
    drawing.rasteriseSquare(arguments[2], {arguments.begin() + 3, arguments.end()}, std::stoi(arguments[1]));
}

void atlasStep(Arguments arguments) {
    const Pictures pictures(arguments);
    Sheet sheet;
    sheet.addWhole("white", Image(4, 4, OPAQUE_WHITE)); // lets plain quads join the atlas's batch
    // Entries ending in .png are file paths, added whole under their stem: art/sky.png becomes
    // "sky". Other entries are names looked up in the two folders. A name used twice, "white"
    // included, makes the sheet throw.
    for (const std::string& entry : arguments.subspan(4)) {
        if (const Path file = entry; file.extension() == ".png") {
            sheet.addWhole(file.stem(), Image::readPng(file));
        } else {
            pictures.addTo(sheet, entry);
        }
    }
    pugi::xml_document description;
    // Packing fills the description, so this must run before the description is written out.
    writeFile(arguments[3] + ".png", sheet.pack(description.append_child("atlas")).toPng());
    writeFile(arguments[3] + ".xml", toText(description));
}

void movieStep(Arguments arguments) {
    const Pictures pictures(arguments);
    const Arguments drawings = arguments.subspan(4);
    const Movie movie(pictures.sources / "movie.xml");
    Sheet sheet;
    // The movie decides which regions go in; listed drawings it does not name are left out.
    for (const std::string& name : movie.regionNames()) {
        // Looks at the command line, not the folder, so a drawing left off the list fails even if
        // its file exists.
        if (std::ranges::find(drawings, name) == drawings.end()) {
            throw FileError(pictures.sources / (name + ".svg"), "is missing, but the movie shows it");
        }
        pictures.addTo(sheet, name);
    }
    writeFile(arguments[3], movie.encode(sheet));
}

void fontStep(Arguments arguments) {
    const BitmapFont font = bakeFont(arguments[0], arguments[1]);
    writeFile(arguments[2], font.sheet.toPng());
    writeFile(arguments[3], toText(font.description));
}

void xmlStep(Arguments arguments) {
    writeFile(arguments[1], toText(readXml(arguments[0])));
}

void masterStep(Arguments arguments) {
    writeRawSound(arguments[1], master(readRawSound(arguments[0]), parseSoundTarget(arguments.subspan(2))));
}

void measureStep(Arguments arguments) {
    const SoundTarget target = parseSoundTarget(arguments.subspan(1));
    const Measurements measured = measure(readRawSound(arguments[0]), target.isLoop);
    // Built before the check because both outcomes print these figures. Onset goes from seconds to
    // milliseconds: 0.012 becomes 12.0.
    const std::string figures =
        fmt::format("{:6.2f} s  peak {:5.1f} dB  {:5.1f} LUFS  onset {:3.1f} ms  seam {:4.2f}", measured.seconds,
                    measured.peak, measured.loudness, measured.onset * 1000, measured.seam);
    if (const auto faults = findFaults(measured, target); !faults.empty()) {
        throw std::runtime_error(fmt::format("{} ({})", fmt::join(faults, ", "), figures));
    }
    fmt::print("{}\n", figures);
}

struct Step {
    std::string_view name;
    // The least number of words after the step's name; the bracketed ones in the usage are not
    // counted.
    std::size_t argumentCount;
    std::string_view usage;
    void (*run)(Arguments);
};

constexpr std::array STEPS{
    Step{"picture", 3, "SVG DENSITY PNG [PART]...", pictureStep},
    Step{"icon", 3, "SVG PIXELS PNG [PART]...", iconStep},
    Step{"atlas", 4, "SOURCES RASTERS DENSITY OUTPUT_STEM [REGION | WHOLE.png]...", atlasStep},
    Step{"movie", 4, "SOURCES RASTERS DENSITY MOVIE [REGION]...", movieStep},
    Step{"font", 4, "RECIPE TTF PNG XML", fontStep},
    Step{"xml", 2, "SOURCE COPY", xmlStep},
    Step{"master", 5, "TAKE MASTER SECONDS LUFS loop|once", masterStep},
    Step{"measure", 4, "SOUND SECONDS LUFS loop|once", measureStep},
};

int run(Arguments words) {
    for (const Step& step : STEPS) {
        // The words still include the step's name, hence > and not >=: "xml" with its two
        // arguments makes three. Testing the size first keeps front() from being called on an
        // empty list. A known step with too few arguments falls through to the usage text.
        if (words.size() > step.argumentCount && words.front() == step.name) {
            step.run(words.subspan(1));
            return EXIT_SUCCESS;
        }
    }
    for (const Step& step : STEPS) {
        fmt::print(stderr, "usage: bake {} {}\n", step.name, step.usage);
    }
    return EXIT_FAILURE;
}

} // namespace
} // namespace bake

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until run returns, so the span over it stays valid during the
        // step.
        return bake::run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
