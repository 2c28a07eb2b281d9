#include "quorvane/data/EmbeddedAssets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// AssetList.inc is written by the build and holds one ASSET(symbol, name, file) for each asset. It is read twice:
// here to have the assembler copy each file into read-only data between two labels, and below to list the labels.
#define ASSET(symbol, name, file)                                                                                      \
    asm(".pushsection .rodata\n"                                                                                       \
        ".balign 16\n" #symbol "_begin:\n"                                                                             \
        ".incbin \"" file "\"\n" #symbol "_end:\n"                                                                     \
        ".popsection");                                                                                                \
    extern "C" const std::uint8_t symbol##_begin[], symbol##_end[];
#include "AssetList.inc"
#undef ASSET

namespace quorvane {

namespace {

struct Asset {
    std::string_view name;
    const std::uint8_t* begin;
    const std::uint8_t* end;
};

constexpr Asset ASSETS[] = {
#define ASSET(symbol, name, file) {name, symbol##_begin, symbol##_end},
#include "AssetList.inc"
#undef ASSET
};

} // namespace

std::span<const std::uint8_t> embeddedAsset(std::string_view name) {
    const auto* const asset = std::ranges::find(ASSETS, name, &Asset::name);
    if (asset == std::end(ASSETS)) {
        throw std::runtime_error("No asset is embedded under the name \"" + std::string(name) + "\".");
    }
    return {asset->begin, asset->end};
}

std::vector<std::string_view> embeddedAssetNames() {
    std::vector<std::string_view> names(std::size(ASSETS));
    std::ranges::transform(ASSETS, names.begin(), &Asset::name);
    return names;
}

} // namespace quorvane
