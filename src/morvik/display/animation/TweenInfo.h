#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace morvik {

/// The value that a property is set or tweened to: a number, or a text such as "12", "+=10" or "-=0.5".
/// The last two are relative to the value that the property has when they are used.
class TweenValue {
public:
    template <class Number>
    requires std::is_arithmetic_v<Number> TweenValue(Number value) : _amount(static_cast<double>(value)) {}
    TweenValue(std::string_view text);
    TweenValue(const char* text) : TweenValue(std::string_view(text)) {}
    TweenValue(const std::string& text) : TweenValue(std::string_view(text)) {}

    double resolve(double current) const { return _isRelative ? current + _amount : _amount; }

    friend bool operator==(const TweenValue&, const TweenValue&) = default;

private:
    double _amount = 0;
    bool _isRelative = false;
};

using TweenVars = std::map<std::string, TweenValue, std::less<>>;

/// One end of an animation, as data: `TweenInfo::to({{"alpha", 1}, {"y", "+=20"}})`.
struct TweenInfo {
    static constexpr std::string_view DEFAULT_TRANSITION = "easeOut";

    explicit TweenInfo(TweenVars values = {}, std::string_view transition = DEFAULT_TRANSITION);

    // The two differ only in what they tell the reader.
    static TweenInfo from(TweenVars fromVars, std::string_view transition = DEFAULT_TRANSITION);
    static TweenInfo to(TweenVars toVars, std::string_view transition = DEFAULT_TRANSITION);

    /// Pairs names and values by index. A name listed twice keeps its first value; one without a value is an error.
    static TweenInfo info(const std::vector<std::string>& propertyNames, const std::vector<TweenValue>& propertyValues,
                          std::string_view transition = DEFAULT_TRANSITION);

    /// A copy in which `outputVars`, and a transition that is not empty, take precedence.
    TweenInfo clone(TweenVars outputVars = {}, std::string_view transition = {}) const;

    friend bool operator==(const TweenInfo&, const TweenInfo&) = default;

    TweenVars vars;
    std::string transitionType;
};

} // namespace morvik
