/*
 * Draws the value of a RangeControl as the length of a fill. The two skins are only kept here;
 * arrange chooses one, shows it in the single fill slot and sizes it by the ratio along the
 * direction.
 */
#pragma once

#include "platform/kit/range/RangeControl.h"

namespace platform {

/// A fill that grows rightwards or upwards over the background.
class ProgressBar : public RangeControl {
public:
    static inline Global<StyleProvider<ProgressBar>> globalStyleProvider;

    Direction direction() const { return _direction; }
    void setDirection(Direction direction) { change(_direction, direction); }
    const DisplayObjectPtr& fillSkin() const { return _fillSkin; }
    void setFillSkin(DisplayObjectPtr skin) { change(_fillSkin, std::move(skin)); }
    // Used only while the control is disabled; without one the normal fill stays.
    void setFillDisabledSkin(DisplayObjectPtr skin) { change(_fillDisabledSkin, std::move(skin)); }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void arrange() override;

private:
    DisplayObjectPtr _fillSkin;
    DisplayObjectPtr _fillDisabledSkin;
    ChildSlot _fill{*this};
    Direction _direction = Direction::Horizontal;
};

} // namespace platform
