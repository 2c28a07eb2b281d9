/*
 * Walks the steps by index: start, prev and next end in setIndex, which hides the current step
 * while the index still points to it, and stores the new index before showing the next one. An
 * action that runs on entry therefore sees the new index.
 */
#include "morvik/display/components/system/feed/FeedList.h"

namespace morvik {

void FeedList::setIndex(int index) {
    // Setting the current index again does not run the step's actions twice.
    if (index == _index) {
        return;
    }
    if (Feed* left = currentFeed()) {
        const platform::Lifeline life(*left);
        left->hideContents();
        if (!life.isAlive()) {
            return; // its action replaced or freed this list, which held it
        }
    }
    _index = index;
    if (Feed* entered = currentFeed()) {
        entered->showContents();
    }
}

Feed* FeedList::currentFeed() {
    return _index >= 0 && _index < std::ssize(_feeds) ? &_feeds[static_cast<std::size_t>(_index)] : nullptr;
}

bool FeedList::hasCurrentFeedValidate() {
    Feed* feed = currentFeed();
    return !feed || feed->hasValidCondition();
}

bool FeedList::prev() {
    if (!hasPrev()) {
        return false;
    }
    setIndex(_index - 1);
    return true;
}

bool FeedList::next() {
    if (!hasNext()) {
        return false;
    }
    setIndex(_index + 1);
    return true;
}

} // namespace morvik
