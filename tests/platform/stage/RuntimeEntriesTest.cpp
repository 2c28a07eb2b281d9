// Each call of the host's loop into the runtime is an entry: what a handler releases in it keeps its memory until
// the call returns, though the handler's own scope has closed and another handler runs meanwhile.

#include "support/FreeProbe.h"
#include "support/RuntimeTest.h"

#include <memory>
#include <ostream>
#include <vector>

namespace platform {
namespace {

class RuntimeEntriesTest;

struct EntryCase {
    const char* name;
    /// Arranges for one handler to call `letGo` and a later one `look`, both within `enter`.
    void (*arrange)(RuntimeEntriesTest& test);
    void (*enter)(RuntimeEntriesTest& test);
};

void PrintTo(const EntryCase& entry, std::ostream* out) {
    *out << entry.name;
}

class RuntimeEntriesTest : public RuntimeTest, public testing::WithParamInterface<EntryCase> {
public:
    static std::vector<EntryCase> entries();

protected:
    void letGo() { probe.reset(); }
    void look() {
        ++looks;
        wasFreedBeforeTheEnd = wasFreedBeforeTheEnd || isFreed;
    }

    Stage& engineStage = startEngine();
    bool isFreed = false;
    std::shared_ptr<FreeProbe> probe = create<FreeProbe>(isFreed);
    bool wasFreedBeforeTheEnd = false;
    int looks = 0;
};

std::vector<EntryCase> RuntimeEntriesTest::entries() {
    return {
        {"RunPosted",
         [](RuntimeEntriesTest& t) {
             runtime().post([&t] { t.letGo(); });
             runtime().post([&t] { t.look(); });
         },
         [](RuntimeEntriesTest& /*t*/) { runtime().runPosted(); }},
        {"Update",
         [](RuntimeEntriesTest& t) {
             runtime().post([&t] { t.letGo(); });
             runtime().nativeStage().addEventListener(Event::ENTER_FRAME, [&t] { t.look(); });
         },
         [](RuntimeEntriesTest& /*t*/) { runtime().update(); }},
        {"Key",
         [](RuntimeEntriesTest& t) {
             runtime().nativeStage().addEventListener(KeyboardEvent::KEY_DOWN, [&t] { t.letGo(); });
             t.engineStage.addEventListener(KeyboardEvent::KEY_DOWN, [&t] { t.look(); });
         },
         [](RuntimeEntriesTest& /*t*/) {
             runtime().key({KeyboardEvent::KEY_DOWN, 65, {}});
         }},
        {"Resize",
         [](RuntimeEntriesTest& t) {
             runtime().nativeStage().addEventListener(Event::RESIZE, [&t] { t.letGo(); });
             t.engineStage.addEventListener(Event::RESIZE, [&t] { t.look(); });
         },
         [](RuntimeEntriesTest& /*t*/) {
             runtime().resize({400, 700});
         }},
    };
}

TEST_P(RuntimeEntriesTest, WhatAHandlerReleasesKeepsItsMemoryUntilTheEntryReturns) {
    GetParam().arrange(*this);
    GetParam().enter(*this);
    EXPECT_EQ(looks, 1);
    EXPECT_FALSE(wasFreedBeforeTheEnd);
    EXPECT_TRUE(isFreed);
}

INSTANTIATE_TEST_SUITE_P(Entries, RuntimeEntriesTest, testing::ValuesIn(RuntimeEntriesTest::entries()),
                         [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace platform
