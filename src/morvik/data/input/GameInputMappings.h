#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace morvik {

class GameInputRecord;

/// The default map of one kind of controller: the `GamePad` bits of each of its controls.
class BaseGameInputMapping {
public:
    void writeTo(GameInputRecord& setting) const;

protected:
    std::map<std::string_view, std::uint32_t> _mapping;
};

class XBox360Mapping : public BaseGameInputMapping {
public:
    XBox360Mapping();
};

/// Both triggers are on one axis.
class RockCandyMapping_XP : public BaseGameInputMapping {
public:
    RockCandyMapping_XP();
};

class PS4Mapping : public BaseGameInputMapping {
public:
    PS4Mapping();
};

} // namespace morvik
