/*
 * Turns one entry of the promotion reply into a `PromotedGame`. `fromEntry` walks a table of keys
 * and members and passes each text through `decodeField`; `summary` later joins the decoded texts
 * for display.
 */
#include "morvik/display/managers/promote/PromotedGame.h"

#include "platform/core/Encoding.h"
#include "platform/core/Text.h"

#include <array>

namespace morvik {

namespace {

/// Each escape is one Latin-1 character; escapes are not joined into UTF-8 sequences.
std::string decodeField(std::string_view field) {
    constexpr std::size_t ESCAPE_LENGTH = 3;
    std::string text;
    while (!field.empty()) {
        const std::string unescaped = platform::percentDecode(field.substr(0, ESCAPE_LENGTH));
        // An escape is three characters that decode to one: "%E9" becomes "é", while "abc" stays
        // three long and only its "a" is taken. The length check keeps a last single character,
        // which is also one long, from passing as an escape.
        if (field.size() >= ESCAPE_LENGTH && unescaped.size() == 1) {
            text += platform::encodeUtf8(std::u32string(1, static_cast<unsigned char>(unescaped.front())));
            field.remove_prefix(ESCAPE_LENGTH);
        } else {
            text += field.front() == '+' ? ' ' : field.front();
            field.remove_prefix(1);
        }
    }
    return text;
}

} // namespace

std::optional<PromotedGame> PromotedGame::fromEntry(const platform::Value& entry) {
    static constexpr std::array FIELDS{
        std::pair{"id", &PromotedGame::id},
        std::pair{"name", &PromotedGame::name},
        std::pair{"link", &PromotedGame::link},
        std::pair{"genre", &PromotedGame::genre},
        std::pair{"description", &PromotedGame::description},
        std::pair{"logo", &PromotedGame::logo},
    };
    PromotedGame game;
    for (const auto& [key, member] : FIELDS) {
        const std::string* field = entry[key].text();
        if (!field) {
            // One field without text rejects the whole entry, so a game that is returned has had
            // all six fields read.
            return std::nullopt;
        }
        game.*member = decodeField(*field);
    }
    return game;
}

std::string PromotedGame::summary() const {
    return id == "MESSAGE" ? description : "Genre: " + genre + "\n\n" + description;
}

} // namespace morvik
