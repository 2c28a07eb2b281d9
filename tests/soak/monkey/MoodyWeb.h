#pragma once

#include "soak/common/Publisher.h"

#include <memory>

namespace quorvane {

class Dice;

/// The publisher's servers on a day when they answer well, badly or late, as the dice fall.
class MoodyWeb : public platform::WebTransport {
public:
    MoodyWeb(Dice& dice, bool spoilsReplies) : _dice(dice), _spoilsReplies(spoilsReplies) {}

    std::unique_ptr<platform::WebTransfer> send(const platform::WebRequest& request,
                                                platform::Callback<void(platform::WebReply)> onReply) override;

    bool hasSpoilt() const { return _hasSpoilt; }

private:
    Dice& _dice;
    Publisher _publisher;
    bool _spoilsReplies;
    bool _hasSpoilt = false;
};

} // namespace quorvane
