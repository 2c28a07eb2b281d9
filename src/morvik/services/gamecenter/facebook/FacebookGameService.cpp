/*
 * Sends score and friend requests to the social network and handles their replies. Each kind of
 * request has a slot: a request method fills it, slotOf finds it again from the finished action,
 * and the handlers empty it before they call back. readReply decides whether a reply that arrived
 * is usable, and an unusable one takes the failure path. A max submission reads the stored score
 * through a second service and then posts through the first.
 */
#include "morvik/services/gamecenter/facebook/FacebookGameService.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/services/api/facebook/FacebookGraphicAPI.h"
#include "morvik/services/api/facebook/FacebookOAuth.h"
#include "platform/core/Callback.h"
#include "platform/kit/list/List.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace morvik {

/// Submissions that overlap, as those do that waited for one login, all read the same old score, and their posts
/// may arrive in any order. So they share the highest score among them, and the first to have read posts it; a later
/// one posts only a higher score that joined meanwhile.
struct SubmissionsUnderWay {
    std::uint32_t highest = 0;
    // Unset until a post is made, which keeps "nothing posted" apart from a posted score of 0.
    std::optional<std::uint32_t> posted;
};

namespace {

std::shared_ptr<SubmissionsUnderWay> joinSubmissionsUnderWay(const std::string& appID, std::uint32_t score) {
    // Weak pointers let the shared state end with the last submission that holds it, so a later
    // one starts from a fresh highest score.
    static platform::Global<std::map<std::string, std::weak_ptr<SubmissionsUnderWay>>> underWay;
    auto joined = (*underWay)[appID].lock();
    if (!joined) {
        (*underWay)[appID] = joined = std::make_shared<SubmissionsUnderWay>();
    }
    // Joining can only raise the value: 30 followed by 20 stays 30.
    joined->highest = std::max(joined->highest, score);
    return joined;
}

void offerToSubmitAgain(platform::Callback<void()> retry) {
    GUIUtil::createAlert("Unable to submit score.", "Oops...", {{"Try Later"}, {"Retry", std::move(retry)}});
}

void warnOfLongList(std::uint32_t limit) {
    GUIUtil::createAlert(fmt::format("You have more than {} friends.\nSome friends may not appear in the list.", limit),
                         "List Too Long", {{"All Right"}});
}

} // namespace

FacebookGameService::FacebookGameService(FacebookOAuth& oauth, FacebookGameServiceOptions options)
    : _oauth(&oauth), _list(options.list),
      _listUpdateListener(options.listUpdateListener ? options.listUpdateListener : this),
      _defaultTexture(std::move(options.defaultTexture)), _onCompleted(std::move(options.onAPICompletedFunc)),
      _onFailure(std::move(options.onAPIFailureFunc)) {
    if (_list && (!_list->dataProvider() || _list->dataProvider()->length() == 0)) {
        showRows({getDummyUserData("Loading...")});
    }
}

void FacebookGameService::requestFriendScores(bool isSilence, std::uint32_t limit, bool withProfilePicture) {
    if (!_friendScores) {
        // Set only when a request is really made, so an ignored call can't change how the pending
        // reply is shown.
        _withProfilePicture = withProfilePicture;
        _friendScores = FacebookGraphicAPI::getFriendScores(*_oauth, isSilence, limit, {}, platform::shared(this));
    }
}

void FacebookGameService::requestTaggableFriends(bool isSilence, std::uint32_t limit) {
    if (!_taggableFriends) {
        _taggableLimit = limit;
        _taggableFriends =
            FacebookGraphicAPI::getTaggableFriends(*_oauth, isSilence, limit, {}, platform::shared(this));
    }
}

void FacebookGameService::requestPlayerScore(bool isSilence) {
    if (!_playerScore) {
        _playerScore =
            FacebookGraphicAPI::score(*_oauth, isSilence, FacebookGraphicAPI::GET, 0, {}, platform::shared(this));
    }
}

void FacebookGameService::sumbitScore(bool isSilence, SubmitType type, std::uint32_t score) {
    // Deleting uses the same slot, so a submission is also ignored after deleteScore.
    if (_submission) {
        return;
    }
    switch (type) {
    case SubmitType::Max:
        submitIfHighest(isSilence, score);
        return;
    case SubmitType::Replace:
        postScore(isSilence, score);
        return;
    case SubmitType::Min:
        throw platform::Error("Not tested yet.");
    }
    throw platform::Error();
}

void FacebookGameService::submitIfHighest(bool isSilence, std::uint32_t score) {
    _submission.emplace(); // taken, though there is no request yet
    const auto underWay = joinSubmissionsUnderWay(_oauth->appID(), score);

    // A separate service has its own slot, score and callbacks, so this read neither changes
    // score() here nor fires this service's callbacks.
    const auto reader = platform::create<FacebookGameService>(*_oauth);
    // The stored score is captured by reference because it is only known once the reply is in.
    reader->_onCompleted = [self = platform::shared(this), &stored = reader->_score, underWay, isSilence] {
        const std::uint32_t highest = underWay->highest;
        // A negative stored score means unknown, and testing it first keeps -1 from being cast to
        // 4294967295. With 40 stored and submissions of 50 and 60 under way, the first reader
        // posts 60 and the second posts nothing; had 70 joined in between, the second would post
        // 70.
        if (stored >= 0 && highest >= static_cast<std::uint32_t>(stored) &&
            (!underWay->posted || *underWay->posted < highest)) {
            underWay->posted = highest;
            // Keeps the shared state alive until the post is answered, so submissions that join
            // meanwhile still see what was posted.
            self->_underWay = underWay;
            self->postScore(isSilence, highest);
        }
    };
    // The raw pointer avoids a reader that owns itself through its own callback. The alert gets an
    // owning one, so the reader lives until the player chooses.
    reader->_onFailure = [unowned = reader.get(), isSilence] {
        offerToSubmitAgain([owned = platform::shared(unowned), isSilence] { owned->requestPlayerScore(isSilence); });
    };
    reader->requestPlayerScore(isSilence);
}

void FacebookGameService::postScore(bool isSilence, std::uint32_t score) {
    // For a max submission this replaces the empty reference that had kept the slot taken.
    _submission =
        FacebookGraphicAPI::score(*_oauth, isSilence, FacebookGraphicAPI::POST, score, {}, platform::shared(this));
}

void FacebookGameService::deleteScore(bool isSilence) {
    if (!_submission) {
        // No listener is passed, so no reply comes back here to empty the slot.
        _submission = FacebookGraphicAPI::score(*_oauth, isSilence, FacebookGraphicAPI::DELETE);
    }
}

void FacebookGameService::share(FacebookGraphicAPI& action) {
    if (!_share) {
        _share = &action;
    }
}

void FacebookGameService::onAPIActionSucceeded(platform::Object& action) {
    Slot& slot = slotOf(action);
    const platform::Value& reply = (*slot)->responseData();
    // The slot must still be filled here, because onAPIActionFailed looks it up again.
    if (!readReply(slot, reply)) {
        onAPIActionFailed(action);
        return;
    }
    // Emptied before the callback runs, so the callback can start another request of the same
    // kind.
    slot.reset();
    if (&slot == &_submission) {
        _underWay.reset();
    }
    // A reply that fills the limit, say 500 friends of 500, may have been cut off. The list can be
    // dereferenced because readReply has already refused a reply without one.
    const bool isListFull = &slot == &_taggableFriends && reply["data"].list()->size() == _taggableLimit;
    if (_onCompleted) {
        _onCompleted();
    }
    if (isListFull) {
        warnOfLongList(_taggableLimit);
    }
}

void FacebookGameService::onAPIActionFailed(platform::Object& action) {
    Slot& slot = slotOf(action);
    // Holds the request before the slot lets go of it, since it may be resent later.
    const auto request = platform::shared(slot->get());
    slot.reset();
    if (&slot == &_submission) {
        _underWay.reset();
        if (request->hasResendData()) {
            offerToSubmitAgain([self = platform::shared(this), request] {
                // Back in the slot before resending, or slotOf would not find it when the new
                // reply comes.
                self->_submission = request;
                request->resend();
            });
        }
    }
    if (_onFailure) {
        _onFailure();
    }
}

FacebookGameService::Slot& FacebookGameService::slotOf(const platform::Object& action) {
    for (Slot* slot : {&_taggableFriends, &_friendScores, &_playerScore, &_submission, &_share}) {
        // A slot taken by submitIfHighest holds an empty reference until the post, and that
        // matches no action.
        if (*slot && (*slot)->get() == &action) {
            return *slot;
        }
    }
    throw platform::Error();
}

bool FacebookGameService::readReply(const Slot& slot, const platform::Value& reply) {
    if (&slot == &_share) {
        return true;
    }
    if (&slot == &_submission) {
        return reply.isNone() || reply["success"] == platform::Value(true);
    }
    if (&slot == &_playerScore) {
        // A none reply counts as success and leaves the score as last read.
        return reply.isNone() || readPlayerScore(reply);
    }
    const platform::Value::List* elements = reply["data"].list();
    if (!elements) {
        return false;
    }
    if (&slot == &_friendScores) {
        showFriendScores(*elements);
    } else {
        showTaggableFriends(*elements);
    }
    return true;
}

bool FacebookGameService::readPlayerScore(const platform::Value& reply) {
    const platform::Value::List* elements = reply["data"].list();
    // An empty list is valid, but a first element that is not a map makes the score unknown and
    // the request a failure.
    if (!elements || (!elements->empty() && !elements->front().map())) {
        _score = FacebookUserScoreData::NO_SCORE;
        return false;
    }
    // No entry means the player has no score yet, which counts as 0, so a max submission of any
    // score can then be posted.
    _score = elements->empty() ? 0 : FacebookUserScoreData::scoreOf(elements->front());
    return true;
}

} // namespace morvik
