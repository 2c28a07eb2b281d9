#pragma once

#include "morvik/display/components/system/feed/Feed.h"

#include <vector>

namespace morvik {

/// The steps of a guided sequence, of which one shows at a time. It never wraps, and it leaves
/// it to the caller to ask a step's condition before moving on.
class FeedList {
public:
    explicit FeedList(std::vector<Feed> feeds = {}) : _feeds(std::move(feeds)) {}

    /// An index outside the list means that no step shows; so it is at first.
    int index() const { return _index; }
    /// Hides the step that is left, and then shows the one that is entered; nothing more if the step that is left
    /// replaces the list.
    void setIndex(int index);

    bool hasPrev() const { return _index > 0; }
    bool hasNext() const { return _index < std::ssize(_feeds) - 1; }
    Feed* currentFeed();
    /// Whether the current step's condition has held; true without a step.
    bool hasCurrentFeedValidate();

    /// Forgets the current step without hiding it.
    void reset() { _index = NONE; }
    void start() { setIndex(0); }
    // False at the ends.
    bool prev();
    bool next();

private:
    static constexpr int NONE = -1;

    std::vector<Feed> _feeds;
    int _index = NONE;
};

} // namespace morvik
