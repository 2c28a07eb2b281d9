/*
 * Compiles a movie script into a single file that holds both its timeline and its pictures. The
 * constructor validates the root, the region names tell a caller which pictures the layers use,
 * and encoding copies the attributes, packs the sheet and rewrites each layer. On the way every
 * key is completed to a full pose, and eased stretches become one key per frame.
 */
#include "bake/Movie.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

namespace bake {

namespace {

constexpr std::string_view SIGNATURE = "QMOVIE1\n";

using Pose = std::map<std::string, double>;
using Easing = double (*)(double);

// These names are also the full list of properties that a key may set. Every pose descends from
// this one, so any two poses have the same entries.
Pose restingPose() {
    return {{"x", 0}, {"y", 0}, {"scaleX", 1}, {"scaleY", 1}, {"rotation", 0}, {"alpha", 1}};
}

// Gives null for an unknown name. Each curve runs from 0 at t = 0 to 1 at t = 1, so an eased
// stretch meets the keys at its ends; halfway, "in" has covered 0.25, "out" 0.75 and "inOut" 0.5.
Easing findEasing(std::string_view name) {
    static const std::map<std::string_view, Easing> easings{
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"inOut", [](double t) { return t * t * (3 - 2 * t); }},
    };
    const auto found = easings.find(name);
    return found == easings.end() ? nullptr : found->second;
}

// Writes all properties, even unchanged ones, so a key can be read without those before it.
void writeKey(pugi::xml_node layer, int frame, const Pose& from, const Pose& to, double progress) {
    pugi::xml_node key = layer.append_child("key");
    key.append_attribute("frame") = frame;
    for (const auto& [property, start] : from) {
        const double value = std::lerp(start, to.at(property), progress);
        key.append_attribute(property.c_str()) = fmt::format("{:.3f}", value).c_str();
    }
}

} // namespace

// _root is a handle into _document, so it must be declared, and thus initialised, after it. A
// missing root or attribute reads as 0 and is refused.
Movie::Movie(Path script) : _script(std::move(script)), _document(readXml(_script)), _root(_document.child("movie")) {
    for (const char* measure : {"width", "height", "frames"}) {
        if (_root.attribute(measure).as_int() <= 0) {
            throw FileError(_script, fmt::format("needs a <movie> root with a positive \"{}\"", measure));
        }
    }
}

std::set<std::string> Movie::regionNames() const {
    std::set<std::string> names;
    for (const pugi::xml_node layer : _root.children("layer")) {
        names.insert(layer.attribute("region").value());
    }
    return names;
}

std::string Movie::encode(const Sheet& sheet) const {
    pugi::xml_document description;
    pugi::xml_node movie = description.append_child("movie");
    for (const pugi::xml_attribute attribute : _root.attributes()) {
        movie.append_copy(attribute);
    }
    // pack() is handed the description's node, so it has to run before the description is turned
    // into text.
    const Image texture = sheet.pack(movie);
    for (const pugi::xml_node layer : _root.children("layer")) {
        writeLayer(layer, movie.append_child("layer"));
    }
    // XML text cannot contain a NUL, so the first one marks where the picture starts. The PNG may
    // hold such bytes itself and therefore comes last.
    return std::string(SIGNATURE) + toText(description) + '\0' + texture.toPng();
}

void Movie::writeLayer(pugi::xml_node source, pugi::xml_node target) const {
    for (const pugi::xml_attribute attribute : source.attributes()) {
        target.append_copy(attribute);
    }

    Pose previous = restingPose();
    int previousFrame = 0;
    for (const pugi::xml_node key : source.children("key")) {
        const int frame = key.attribute("frame").as_int();
        const auto fault = [&](std::string_view problem) {
            return FileError(
                _script, fmt::format("layer \"{}\", frame {}: {}", source.attribute("region").value(), frame, problem));
        };
        // previousFrame starts at 0, which makes 1 the lowest frame allowed and also refuses a key
        // without a frame, as that reads as 0.
        if (frame <= previousFrame || frame > _root.attribute("frames").as_int()) {
            throw fault("keys must ascend from 1 to the last frame");
        }

        // A key names only what changes. If one sets x to 10 and the next only y to 4, the second
        // pose has both.
        Pose pose = previous;
        for (const pugi::xml_attribute attribute : key.attributes()) {
            const std::string name = attribute.name();
            if (pose.contains(name)) {
                pose[name] = attribute.as_double();
            } else if (name != "frame" && name != "ease") {
                throw fault(fmt::format("unknown property \"{}\"", name));
            }
        }

        if (const pugi::xml_attribute easeName = key.attribute("ease")) {
            const Easing ease = findEasing(easeName.value());
            // A previousFrame of 0 means that no key came before, so there is no stretch to ease.
            if (ease == nullptr || previousFrame == 0) {
                throw fault("\"ease\" is in, out or inOut, and needs an earlier key");
            }
            // An ease shapes the way to the key that names it. With "in" between frames 1 and 5,
            // frames 2, 3 and 4 get a progress of 1/16, 1/4 and 9/16, so an x going from 0 to 16
            // passes 1, 4 and 9. The length is a double because whole-number division would make
            // every step 0.
            const double length = frame - previousFrame;
            for (int between = previousFrame + 1; between < frame; ++between) {
                writeKey(target, between, previous, pose, ease((between - previousFrame) / length));
            }
        }
        // At progress 1 the result is exactly `pose`, whatever the previous one was, so this also
        // serves the first key.
        writeKey(target, frame, previous, pose, 1);
        previous = pose;
        previousFrame = frame;
    }
}

} // namespace bake
