/*
 * Answers each web request from the publisher at once, but delivers the reply later as a posted
 * task, after a delay picked by the dice. With spoiling on, about one reply in three is damaged
 * first, which is remembered for those who judge errors.
 */
#include "soak/monkey/MoodyWeb.h"

#include "platform/stage/Runtime.h"
#include "soak/monkey/Dice.h"
#include "soak/monkey/Spoiling.h"

namespace quorvane {

std::unique_ptr<platform::WebTransfer> MoodyWeb::send(const platform::WebRequest& request,
                                                      platform::Callback<void(platform::WebReply)> onReply) {
    constexpr double TIME_LIMIT = 30; // the desktop's, in seconds

    struct Transfer : platform::WebTransfer {
        std::shared_ptr<bool> isWanted = std::make_shared<bool>(true);
    };

    platform::WebReply reply = _publisher.answer(request);
    if (_spoilsReplies && _dice.oneIn(3)) {
        spoilReply(reply, _dice);
        _hasSpoilt = true;
    }
    auto transfer = std::make_unique<Transfer>();
    platform::runtime().post(
        [isWanted = std::weak_ptr(transfer->isWanted), onReply = std::move(onReply), reply = std::move(reply)] {
            // The transfer holds the only strong reference, so destroying it drops a reply still
            // waiting.
            if (!isWanted.expired()) {
                onReply(reply);
            }
        },
        _dice.between(0, _dice.oneOf({0.0, 0.2, 0.2, 2.0, TIME_LIMIT})));
    return transfer;
}

} // namespace quorvane
