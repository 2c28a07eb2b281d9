#pragma once

#include "morvik/data/values/Params.h"

#include <string>
#include <string_view>
#include <vector>

namespace morvik {

/// The message of an Open Graph post, and the friends that it mentions.
class ActionMessage {
public:
    explicit ActionMessage(std::string_view message = {}) : _message(message) {}

    const std::string& message() const { return _message; }
    void setMessage(std::string_view message) { _message = message; }

    ActionMessage& addMentionID(std::string_view id) {
        _mentionIDs.emplace_back(id);
        return *this;
    }

    /// Sets the parameter "message", as in "Hi @[1] @[2]".
    void writeObject(Params& to) const {
        std::string text = _message;
        for (const std::string& id : _mentionIDs) {
            text += " @[" + id + "]";
        }
        to.set("message", text);
    }

private:
    std::string _message;
    std::vector<std::string> _mentionIDs;
};

} // namespace morvik
