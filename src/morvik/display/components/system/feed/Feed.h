#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Value.h"
#include "platform/display/texture/Texture.h"
#include "platform/display/tree/DisplayObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace morvik {

/// One step of a guided sequence: the objects that it shows, the values that it gives them, and a condition to
/// meet before going on. Adding an object hides it. `vars` are further values, by the names of `ControlProperties`.
///
/// A step is held by value, so an action or condition that replaces the sequence frees the step that runs it. The
/// step then does nothing more.
class Feed : public virtual platform::Object {
public:
    using Action = platform::Callback<void(Feed&)>;
    using Condition = platform::Callback<bool()>;

    explicit Feed(Action onShowContentsFunc = {}, Action onHideContentsFunc = {}, Condition validConditionFunc = {});

    /// The condition is asked until it holds once, and never again. Without one the step is valid.
    bool hasValidCondition();

    /// The text of a text renderer or the label of a button; any other object is an error.
    Feed& addMessage(const platform::DisplayObjectPtr& object, std::string_view message,
                     platform::Value::Map vars = {});
    /// Anything but an image is an error.
    Feed& addTexture(const platform::DisplayObjectPtr& object, platform::TexturePtr texture,
                     platform::Value::Map vars = {});
    /// With none, the step takes the button's icon away.
    Feed& addIcon(const platform::DisplayObjectPtr& button, platform::DisplayObjectPtr icon,
                  platform::Value::Map vars = {});
    /// A property that the object lacks is an error.
    Feed& addContent(const platform::DisplayObjectPtr& object, std::string_view propertyName = {},
                     platform::Value propertyValue = {}, platform::Value::Map vars = {});

    /// Runs the step's action, and then shows its objects with their values.
    void showContents();
    /// Runs the step's action, and then hides its objects, which keep their values.
    void hideContents();

private:
    struct Entry {
        platform::DisplayObjectPtr target;
        platform::Value::Map values;
        platform::TexturePtr texture{};
    };

    /// Runs the action, if there is one, and then visits each entry, for as long as this step outlives them.
    template <class Visit>
    void runThenVisit(const Action& action, Visit visit);

    Action _onShowContentsFunc;
    Action _onHideContentsFunc;
    Condition _validConditionFunc;
    std::vector<std::shared_ptr<Entry>> _entries;
    bool _hasValid = false;
};

} // namespace morvik
