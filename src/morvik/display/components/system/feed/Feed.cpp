/*
 * Collects target objects with the values they are to get, and applies these only when the step is
 * shown. The other add methods go through addContent, which hides the target and stores an entry.
 * showContents and hideContents both use runThenVisit, which runs the step's action before it
 * touches the entries. Actions, conditions and setters may free the step, so a lifeline is asked
 * before its members are used again.
 */
#include "morvik/display/components/system/feed/Feed.h"

#include "morvik/display/ControlProperties.h"
#include "platform/display/tree/Image.h"
#include "platform/kit/text/TextRenderer.h"

namespace morvik {

Feed::Feed(Action onShowContentsFunc, Action onHideContentsFunc, Condition validConditionFunc)
    : _onShowContentsFunc(std::move(onShowContentsFunc)), _onHideContentsFunc(std::move(onHideContentsFunc)),
      _validConditionFunc(std::move(validConditionFunc)) {}

bool Feed::hasValidCondition() {
    if (_hasValid || !_validConditionFunc) {
        _hasValid = true;
        return true;
    }
    const platform::Lifeline life(*this);
    const bool isValid = _validConditionFunc();
    // The condition may have freed the step, so the result is kept in a local, and the member is
    // written only if the step still exists.
    if (life.isAlive()) {
        _hasValid = isValid;
    }
    return isValid;
}

Feed& Feed::addMessage(const platform::DisplayObjectPtr& object, std::string_view message, platform::Value::Map vars) {
    const bool isText = dynamic_cast<platform::TextRenderer*>(object.get()) != nullptr;
    return addContent(object, isText ? "text" : "label", message, std::move(vars));
}

Feed& Feed::addTexture(const platform::DisplayObjectPtr& object, platform::TexturePtr texture,
                       platform::Value::Map vars) {
    // The check comes first, so a rejected object is neither hidden nor stored. showContents
    // relies on it when it casts the target to an image.
    if (!dynamic_cast<platform::Image*>(object.get())) {
        throw platform::Error();
    }
    addContent(object, {}, {}, std::move(vars));
    _entries.back()->texture = std::move(texture);
    return *this;
}

Feed& Feed::addIcon(const platform::DisplayObjectPtr& button, platform::DisplayObjectPtr icon,
                    platform::Value::Map vars) {
    return addContent(button, "defaultIcon", std::move(icon), std::move(vars));
}

Feed& Feed::addContent(const platform::DisplayObjectPtr& object, std::string_view propertyName,
                       platform::Value propertyValue, platform::Value::Map vars) {
    if (!propertyName.empty()) {
        if (!ControlProperties::has(*object, propertyName)) {
            throw platform::Error();
        }
        // The named value replaces one of the same name in `vars`.
        vars.insert_or_assign(std::string(propertyName), std::move(propertyValue));
    }
    object->setVisible(false);
    _entries.push_back(std::make_shared<Entry>(Entry{object, std::move(vars)}));
    return *this;
}

template <class Visit>
void Feed::runThenVisit(const Action& action, Visit visit) {
    const platform::Lifeline life(*this);
    platform::callIfSet(action, *this);
    if (!life.isAlive()) {
        return;
    }
    // A setter's handler may add to this step or free it: the walk goes over the entries there now, while the step
    // lives. An entry's values are fixed once it is added.
    const std::vector<std::shared_ptr<Entry>> entries = _entries;
    for (const std::shared_ptr<Entry>& entry : entries) {
        if (!life.isAlive()) {
            return;
        }
        // The copied pointer keeps the entry alive while its values are walked, even if a setter
        // frees the step midway.
        visit(*entry);
    }
}

void Feed::showContents() {
    runThenVisit(_onShowContentsFunc, [](const Entry& entry) {
        entry.target->setVisible(true);
        // An entry without a texture leaves the image's own in place.
        if (entry.texture) {
            dynamic_cast<platform::Image&>(*entry.target).setTexture(entry.texture);
        }
        for (const auto& [name, value] : entry.values) {
            ControlProperties::set(*entry.target, name, value);
        }
    });
}

void Feed::hideContents() {
    runThenVisit(_onHideContentsFunc, [](const Entry& entry) { entry.target->setVisible(false); });
}

} // namespace morvik
