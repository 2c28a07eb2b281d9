/*
 * Checks that a running Callback outlives what its own function does: clearing or replacing the
 * callback, releasing the object that holds it, or calling it again. The captures are long strings
 * or owned objects on the heap, so a function destroyed too early would show as a read of freed
 * memory. The later tests cover empty callbacks, the state that copies share, and the cost of a
 * call.
 */
#include "platform/core/Callback.h"
#include "platform/core/Ref.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

namespace {

/// Holds a callback, as the objects of the game do, and is owned from outside.
struct Holder : Object {
    Callback<void(int)> callback;
    std::string name = std::string(64, 'h'); // on the heap, so that reading freed memory is caught
};

/// What a callback does to itself halfway through its call.
struct Change {
    const char* name;
    // Takes the test's own pointer by reference, so that resetting it gives up the last owner.
    void (*apply)(std::shared_ptr<Holder>& owner);
};

const Change CHANGES[] = {
    {"ClearsItself", [](std::shared_ptr<Holder>& owner) { owner->callback = nullptr; }},
    {"ReplacesItself", [](std::shared_ptr<Holder>& owner) { owner->callback = [](int) {}; }},
    {"ReleasesItsHolder", [](std::shared_ptr<Holder>& owner) { owner.reset(); }},
};

class CallbackChangeTest : public testing::TestWithParam<Change> {};

TEST_P(CallbackChangeTest, TheRunningCallKeepsItsFunctionAndItsHolderToTheEnd) {
    auto owner = create<Holder>();
    // Stays usable after the owner is reset inside the call, and does not itself keep the holder
    // alive.
    Holder* holder = owner.get();
    const Ref<Holder> ref = owner;
    std::vector<std::string> read;
    holder->callback = [&, capture = std::string(64, 'c'), apply = GetParam().apply](int value) {
        apply(owner);
        read.push_back(capture + std::to_string(value));
        read.push_back(holder->name); // the holder's memory is kept until the call has ended
    };

    holder->callback(7);

    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0], std::string(64, 'c') + "7");
    EXPECT_EQ(read[1], std::string(64, 'h'));
    EXPECT_EQ(static_cast<bool>(ref), owner != nullptr);
}

// The names become part of the test names, so each has to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(, CallbackChangeTest, testing::ValuesIn(CHANGES),
                         [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

TEST(CallbackTest, WhatItCapturedIsReleasedWhenTheLastCallEnds) {
    auto captured = create<Holder>();
    const Ref<Holder> ref = captured;
    Callback<void()> callback;
    bool wasAliveAfterClearing = false;
    // The move leaves the callback as the only owner of the holder, so clearing it would destroy
    // kept at once if the running call did not hold on to the function.
    callback = [&, kept = std::move(captured)] {
        callback = nullptr;
        wasAliveAfterClearing = static_cast<bool>(ref) && kept->name.size() == 64;
    };

    callback();

    EXPECT_TRUE(wasAliveAfterClearing);
    EXPECT_FALSE(ref);
}

TEST(CallbackTest, ReenteredCallsEachRunTheFunctionTheyStartedWith) {
    Callback<void(int)> callback;
    std::string trace;
    // With depth 2 the function calls itself with 1 and then 0, where it is replaced. The two
    // outer calls still finish as "first", innermost first, and only the next call from outside
    // runs "second".
    callback = [&, tag = std::string("first")](int depth) {
        if (depth == 0) {
            callback = [&](int) { trace += "|second"; };
            return;
        }
        callback(depth - 1); // runs this same function again, which replaces it at the bottom
        trace += "|" + tag + std::to_string(depth);
    };

    callback(2);
    callback(0);

    EXPECT_EQ(trace, "|first1|first2|second");
}

TEST(CallbackTest, StandsEmptyForNoneAndSharesOneFunctionBetweenCopies) {
    // An empty std::function, a null function pointer and an empty callback each have to give an
    // empty callback, not a set one that fails when it is called.
    EXPECT_FALSE(Callback<void()>(std::function<void()>()));
    EXPECT_FALSE(Callback<void()>(static_cast<void (*)()>(nullptr)));
    EXPECT_FALSE(Callback<void()>(Callback<void()>()));
    EXPECT_TRUE(Callback<void()>([] {}) != nullptr);
    EXPECT_THROW(Callback<int()>()(), std::bad_function_call);
    callIfSet(Callback<void(int)>(), 1);

    int calls = 0;
    // The count lives inside the function, so it shows whether copies share it: counter gives 1,
    // copy gives 2, the void callback takes 3 unseen, and counter gives 4.
    const Callback<int()> counter = [&calls, count = 0]() mutable {
        ++calls;
        return ++count;
    };
    Callback<int()> copy;
    copy = counter;
    counter();
    EXPECT_EQ(copy(), 2);
    EXPECT_EQ(calls, 2);
    const Callback<void()> dropsItsResult = counter;
    dropsItsResult();
    EXPECT_EQ(counter(), 4);
}

TEST(CallbackTest, ACallAllocatesNothing) {
    // Too long to be stored inside a string object, so copying the function for a call would
    // allocate.
    const std::string large(200, 'x');
    int length = 0;
    const Callback<void(const std::string&)> callback = [&length, large](const std::string& more) {
        length = static_cast<int>(large.size() + more.size());
    };
    const AllocationCounter allocations;
    for (int i = 0; i < 100; ++i) {
        callback(large);
    }
    // Read before the expectations, which may allocate themselves.
    const std::size_t allocated = allocations.count();
    EXPECT_EQ(allocated, 0U);
    EXPECT_EQ(length, 400);
}

} // namespace
} // namespace platform
