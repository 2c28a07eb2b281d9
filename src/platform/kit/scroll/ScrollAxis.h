#pragma once

#include <vector>

namespace platform {

/// The motion of scrolled content along one axis, between 0 and a maximum: dragged with a rubbery overshoot,
/// flung, sprung back, or gliding to a given place.
class ScrollAxis {
public:
    double position() const { return _position; }
    /// Where a glide or a spring will end; else the position.
    double destination() const;
    double maximum() const { return _maximum; }
    void setMaximum(double maximum);

    bool isDragged() const { return _motion == Motion::Drag; }
    bool isMoving() const { return _motion != Motion::Rest; }
    /// Points a second.
    double velocity() const { return _velocity; }

    void jumpTo(double position);
    void glideTo(double position, double duration);
    /// Goes to `position`, starting at the present velocity.
    void springTo(double position);
    /// Ends any motion where it was heading.
    void finish() { jumpTo(destination()); }

    /// `pointer` is the finger's place along the axis, and `time` is in seconds.
    void beginDrag(double pointer, double time);
    void drag(double pointer, double time);
    /// Lets go, and the content flies on.
    void release(double time);

    void advance(double seconds);

private:
    enum class Motion { Rest, Drag, Fling, Spring, Glide };

    struct Sample {
        double pointer;
        double time;
    };

    double clamped(double position) const;
    void advanceFling(double seconds);
    void advanceSpring(double seconds);
    void advanceGlide(double seconds);

    Motion _motion = Motion::Rest;
    double _position = 0;
    double _maximum = 0;
    double _velocity = 0;
    double _origin = 0; // of a glide; in a drag, the position when the pointer is at 0
    double _target = 0;
    double _elapsed = 0;
    double _duration = 0;
    std::vector<Sample> _samples;
};

} // namespace platform
