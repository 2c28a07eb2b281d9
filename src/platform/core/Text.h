#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr char32_t REPLACEMENT_MARK = 0xFFFD;

/// Reads the UTF-8 character at `offset` and moves past it. Damaged bytes read as the replacement mark.
char32_t nextCodePoint(std::string_view text, std::size_t& offset);
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// Case is mapped for ASCII and Latin-1 letters, in any locale.
std::string toUpperCase(std::string_view text);
std::string toLowerCase(std::string_view text);

std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& texts, std::string_view separator);

} // namespace platform
