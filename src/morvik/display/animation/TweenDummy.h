#pragma once

#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/display/tree/DisplayObject.h"

#include <cstdint>
#include <vector>

namespace morvik {

/// Stands in for a display object, so that its colour can be tweened channel by channel while chosen
/// vertices keep a colour or an alpha of their own. Its tweens end with it, so keep it while they run.
///
/// By name: alpha, color, red, green, blue.
class TweenDummy : public virtual platform::Object {
public:
    /// In a list of vertex values: this vertex follows the object.
    static constexpr int FOLLOW = -1;

    /// Reads the target's colour and alpha and writes them back, which gives all its vertices one colour.
    explicit TweenDummy(platform::DisplayObject& target);

    double alpha() const { return _alpha; }
    void setAlpha(double alpha);
    platform::Color color() const { return _color; }
    void setColor(platform::Color color);

    int red() const { return platform::redOf(_color); }
    int green() const { return platform::greenOf(_color); }
    int blue() const { return platform::blueOf(_color); }
    void setRed(int red) { setColor(platform::makeColor(red, green(), blue())); }
    void setGreen(int green) { setColor(platform::makeColor(red(), green, blue())); }
    void setBlue(int blue) { setColor(platform::makeColor(red(), green(), blue)); }

    // By vertex index. They take effect with the next write of the colour or the alpha.
    TweenDummy& setVertexColor(std::vector<std::int64_t> colors);
    TweenDummy& setVertexAlpha(std::vector<double> alphas);

    platform::Property property(std::string_view name) override;

private:
    platform::Ref<platform::DisplayObject> _target;
    double _alpha = 1;
    std::vector<double> _vertexAlphas;
    platform::Color _color = platform::BLACK;
    std::vector<std::int64_t> _vertexColors;
};

} // namespace morvik
