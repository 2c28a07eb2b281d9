/*
 * Parses tween values from text and builds the property maps that describe one end of an
 * animation. A relative text keeps only its signed amount here; the current value is added later
 * by resolve.
 */
#include "morvik/display/animation/TweenInfo.h"

#include "platform/core/Error.h"
#include "platform/core/Number.h"

namespace morvik {

TweenValue::TweenValue(std::string_view text) : _isRelative(text.starts_with("+=") || text.starts_with("-=")) {
    const double number = platform::textToNumber(_isRelative ? text.substr(2) : text);
    // "-=0.5" becomes the relative amount -0.5, so resolve(2) gives 1.5, while "-5" has no "=" and
    // stays the absolute value -5.
    _amount = text.starts_with("-=") ? -number : number;
}

TweenInfo::TweenInfo(TweenVars values, std::string_view transition)
    : vars(std::move(values)), transitionType(transition) {}

TweenInfo TweenInfo::from(TweenVars fromVars, std::string_view transition) {
    return TweenInfo(std::move(fromVars), transition);
}

TweenInfo TweenInfo::to(TweenVars toVars, std::string_view transition) {
    return TweenInfo(std::move(toVars), transition);
}

TweenInfo TweenInfo::info(const std::vector<std::string>& propertyNames, const std::vector<TweenValue>& propertyValues,
                          std::string_view transition) {
    // Checked first because the loop below reads a value for each name. Surplus values are
    // ignored.
    if (propertyValues.size() < propertyNames.size()) {
        throw platform::Error("[Morvik] Need a value for property " + propertyNames[propertyValues.size()] + ".");
    }
    TweenInfo result({}, transition);
    for (std::size_t i = 0; i < propertyNames.size(); ++i) {
        result.vars.emplace(propertyNames[i], propertyValues[i]);
    }
    return result;
}

TweenInfo TweenInfo::clone(TweenVars outputVars, std::string_view transition) const {
    // insert skips names that are already present, so outputVars wins: alpha 0 over a stored alpha
    // 1 and y 5 gives alpha 0 and y 5.
    outputVars.insert(vars.begin(), vars.end());
    return TweenInfo(std::move(outputVars), transition.empty() ? transitionType : transition);
}

} // namespace morvik
