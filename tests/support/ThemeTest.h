#pragma once

#include "morvik/display/theme/DefaultTheme.h"
#include "morvik/display/theme/templates/DefaultTemplate.h"
#include "platform/display/DisplayEngine.h"
#include "platform/kit/buttons/Button.h"
#include "support/RuntimeTest.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvik {

/// A stage of 360 by 640 dressed as the game dresses it: the real atlas and font, the framework's theme at
/// scale 1, and a dialog prototype of 340 by 350 as `DefaultTemplate::PROTOTYPE`.
class ThemeTest : public platform::RuntimeTest {
protected:
    explicit ThemeTest(const platform::TestHostOptions& options = {});

    static platform::Stage& stage() { return platform::currentStage(); }
    static DefaultTheme& theme() { return *DefaultTheme::CurrentTheme(); }

    /// Puts `object` on the stage and runs a frame.
    template <class T>
    std::shared_ptr<T> staged(std::shared_ptr<T> object) {
        stage().addChild(object);
        frame();
        return object;
    }

    /// The topmost visible button with this label; an error when there is none.
    static platform::Button& buttonLabelled(std::string_view label);
    void tapButton(std::string_view label) { tap(buttonLabelled(label)); }
    /// What the visible text renderers under `root` say, from the bottom up. Empty texts are left out.
    static std::vector<std::string> shownTexts(const platform::DisplayObject& root = stage());
    static bool shows(std::string_view text);
    /// Bottom to top, each as "TITLE: message".
    static std::vector<std::string> alerts();

    /// The visible objects of a class under `root`, from the bottom up.
    template <class T>
    static std::vector<T*> findAll(const platform::DisplayObject& root = stage()) {
        std::vector<T*> found;
        collectVisible(root, found);
        return found;
    }

private:
    template <class T>
    static void collectVisible(const platform::DisplayObject& root, std::vector<T*>& found) {
        const auto* container = dynamic_cast<const platform::Container*>(&root);
        if (!container) {
            return;
        }
        for (const auto& child : container->children()) {
            if (!child->isVisible()) {
                continue;
            }
            if (auto* match = dynamic_cast<T*>(child.get())) {
                found.push_back(match);
            }
            collectVisible(*child, found);
        }
    }
};

} // namespace morvik
