#pragma once

#include "platform/core/Value.h"

#include <string>

namespace morvik {

/// The content of a cloud-save slot.
struct LoadInfo {
    /// From the native side's map. An unknown field, or damaged bytes, are an error.
    static LoadInfo fromNative(const platform::Value& object);

    int stateKey = -1;
    platform::Value data = nullptr;
};

/// The two copies of a cloud-save slot that disagree.
struct ConflictInfo {
    /// From the native side's map. An unknown field, or a copy that is null or damaged, is an error.
    static ConflictInfo fromNative(const platform::Value& object);

    int stateKey = -1;
    /// To be handed back to `resolveState`.
    std::string ver;
    platform::Value localData = nullptr;
    platform::Value serverData = nullptr;
};

} // namespace morvik
