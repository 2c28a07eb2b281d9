#pragma once

#include "platform/core/Bytes.h"
#include "platform/host/WebTransport.h"

#include <string>

namespace quorvane {

class Dice;

/// A text that is awkward to show, store or send. It is valid UTF-8, as typed text always is.
std::string awkwardText(Dice& dice);

// Most of this damage keeps the form and changes the content, so that it gets past the parser to those who use it.
void spoilRecord(platform::Bytes& stored, Dice& dice);
void spoilReply(platform::WebReply& reply, Dice& dice);

} // namespace quorvane
