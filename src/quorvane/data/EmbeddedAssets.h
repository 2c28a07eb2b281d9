#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace quorvane {

/// The bytes of a file that the build embedded, such as "UI.png" or "sounds/day.ogg".
/// They live as long as the program. Throws, naming the asset, when there is none.
std::span<const std::uint8_t> embeddedAsset(std::string_view name);

/// The names of all embedded files, sorted.
std::vector<std::string_view> embeddedAssetNames();

} // namespace quorvane
