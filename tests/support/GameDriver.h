#pragma once

#include "platform/core/Geometry.h"
#include "platform/display/tree/Stage.h"
#include "platform/host/ScreenMetrics.h"
#include "quorvane/data/ServiceSettings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Button;
class TestHost;
class TestRuntime;
class TemporaryFolder;
} // namespace platform

namespace quorvane {

class BaseScript;

struct DriverOptions {
    unsigned seed = 1;
    /// The default gives a stage of 360 by 640 points.
    platform::ScreenMetrics screen{};
    /// Where the records are kept. With none, in a temporary folder that lasts as long as the driver.
    std::filesystem::path dataFolder{};
    /// In place of a folder: in the host's `records`, which can be made to fail, and which a restart loses.
    bool keepsRecordsInMemory = false;
    ServiceSettings services{};
    /// Draws with the real renderer, off screen, so that `saveFrame` works.
    bool savesFrames = false;
    /// Runs before each start of the application: the moment to script its web replies.
    std::function<void(platform::TestHost&)> prepareHost{};
};

/// Runs the whole application on the test host and plays it as a person would: by looking and touching.
/// Points are in stage coordinates. What cannot be done, such as tapping a button that is not there or is
/// covered, throws an error that lists what is on the screen.
class GameDriver {
public:
    static constexpr double FRAME_DURATION = 1.0 / 60;

    /// Starts the application and waits for the title screen.
    explicit GameDriver(DriverOptions options = {});
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;
    ~GameDriver();

    /// Ends the application and starts it again, with the same seed and on the same records.
    void restart();

    // Time.

    void step(int frames = 1);
    void wait(double seconds);
    /// Steps until `isDone`, which is asked before every frame and may play meanwhile. False when time ran out.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& isDone, double limitSeconds = 10);
    void waitForText(std::string_view text, double limitSeconds = 10);
    /// Waits until that screen, such as "ModeScreen", has arrived and takes touches.
    void waitForScreen(std::string_view name);

    // Touches. Each step of a touch takes one frame.

    void press(platform::Point point, int finger = 0);
    void move(platform::Point point, int finger = 0);
    void release(platform::Point point, int finger = 0);
    void tapAt(platform::Point point);
    void drag(platform::Point from, platform::Point to, double seconds = 0.2);
    /// Taps the topmost button with that label.
    void tap(std::string_view label);
    /// Taps the topmost button whose icon is that region of the UI atlas, such as "pause" or "setting".
    /// An animated icon goes by its first frame.
    void tapIcon(std::string_view region);
    /// Taps the middle of an object, which nothing may cover.
    void tap(const platform::DisplayObject& object);
    /// Types into the text field that has the focus.
    void type(std::string_view text);

    /// From the title or the mode screen: pages to the mode with that label.
    void chooseMode(std::string_view mode);
    /// Chooses the mode and taps "GO!". Returns as soon as the game screen takes touches.
    void startGame(std::string_view mode);

    // Looking.

    platform::Stage& stage() const;
    std::string screenName() const;
    /// The script of the game on the screen; none outside a game.
    BaseScript* script() const;

    /// Every text that can be seen, bottom to top, those dimmed under a box too.
    std::vector<std::string> texts() const;
    bool shows(std::string_view text) const;
    /// The topmost visible button with that label or icon; none when there is none.
    platform::Button* button(std::string_view label) const;
    platform::Button* iconButton(std::string_view region) const;

    /// The objects of a class that can be seen, bottom to top.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (platform::DisplayObject* object : visibleObjects()) {
            if (auto* match = dynamic_cast<T*>(object)) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// The sounds started since the application did, by their files' names: "whistle", "day", "summary".
    std::vector<std::string> soundsPlayed() const;
    /// The messages of the errors that no handler caught, in all runs of this driver, but for the report of the missing
    /// native extension with which each start begins.
    const std::vector<std::string>& uncaughtErrors();
    /// For the requests sent, the pages opened and the volumes. Each run has a host of its own.
    platform::TestHost& host() const;
    /// For the log, the keys and the wheel.
    platform::TestRuntime& runtime() const { return *_runtime; }

    /// Writes what is on the screen now into a PNG file.
    void saveFrame(const std::filesystem::path& file);

private:
    void start();
    std::vector<platform::DisplayObject*> visibleObjects() const;
    [[noreturn]] void fail(const std::string& what);

    DriverOptions _options;
    std::unique_ptr<platform::TemporaryFolder> _temporaryFolder;
    std::vector<std::string> _uncaughtErrors;
    std::unique_ptr<platform::TestRuntime> _runtime;
};

} // namespace quorvane
