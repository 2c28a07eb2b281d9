#pragma once

#include "platform/host/Browser.h"
#include "platform/host/Clipboard.h"
#include "platform/host/Clock.h"
#include "platform/host/FileSaver.h"
#include "platform/host/Random.h"
#include "platform/host/TextEntry.h"
#include "platform/host/UniqueIds.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class ManualClock : public Clock {
public:
    double milliseconds() const override {
        if (onRead) {
            onRead();
        }
        return _milliseconds;
    }
    Date now() const override { return {_startDate.time + _milliseconds}; }

    void advance(double seconds) { _milliseconds += seconds * 1000; }
    /// Moves the calendar alone.
    void setNow(Date date) { _startDate.time = date.time - _milliseconds; }

    /// Is called at each reading, for a test that acts in the middle of a call that reads the time.
    std::function<void()> onRead;

private:
    double _milliseconds = 0;
    Date _startDate{1'700'000'000'000};
};

class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : _state(seed) {}

    double next() override;

    /// Handed out first, in order.
    std::deque<double> queued;
    /// When set, handed out instead of the seeded numbers.
    std::optional<double> fixed;

private:
    std::uint64_t _state;
};

/// "00000000-0000-4000-8000-000000000001", and so on.
class CountingIds : public UniqueIds {
public:
    std::string next() override;

private:
    int _count = 0;
};

/// Opens whatever it is asked to, so that a test sees each address that the code under test let through. Unlike the
/// real host it checks no address itself, which would hide a caller that forgot its own check.
class FakeBrowser : public Browser {
public:
    bool open(const std::string& address) override;

    bool isInstalled = true;
    std::vector<std::string> opened;
};

class FakeClipboard : public Clipboard {
public:
    std::optional<std::string> text() override { return content; }
    void setText(const std::string& text) override { content = text; }

    std::optional<std::string> content;
};

class FakeTextEntry : public TextEntry {
public:
    void start(const Rectangle& area) override { field = area; }
    void stop() override { field.reset(); }

    /// None while stopped.
    std::optional<Rectangle> field;
};

class FakeFileSaver : public FileSaver {
public:
    void save(const std::string& offeredName, ByteView bytes) override;

    bool fails = false;
    std::map<std::string, Bytes> saved;
};

} // namespace platform
