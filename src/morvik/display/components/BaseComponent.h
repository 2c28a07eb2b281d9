#pragma once

#include "morvik/display/components/IBackgroundSkin.h"
#include "morvik/display/designer/Insets.h"
#include "platform/kit/core/Control.h"

namespace morvik {

/// A control with a background skin, which it owns: a skin that is replaced is disposed.
class BaseComponent : public platform::Control, public virtual IBackgroundSkin {
public:
    const platform::DisplayObjectPtr& backgroundSkin() const override { return _backgroundSkin; }
    void setBackgroundSkin(platform::DisplayObjectPtr skin) override;

    /// The insets that subclasses lay their content out with. Not-a-number when the four differ.
    double padding() const;
    void setPadding(double padding);
    double topPadding() const { return _paddings.top; }
    double leftPadding() const { return _paddings.left; }
    double bottomPadding() const { return _paddings.bottom; }
    double rightPadding() const { return _paddings.right; }
    void setTopPadding(double padding) { changePadding(_paddings.top, padding); }
    void setLeftPadding(double padding) { changePadding(_paddings.left, padding); }
    void setBottomPadding(double padding) { changePadding(_paddings.bottom, padding); }
    void setRightPadding(double padding) { changePadding(_paddings.right, padding); }

    /// Stretches the skin over the component at every draw.
    bool autoFillBackgroundSkin = false;

protected:
    void initialize() override;
    void draw() override;

    /// Puts `skin` in `slot` and, once the component shows its skins, at `index` among the children.
    void replaceSkin(platform::DisplayObjectPtr& slot, platform::DisplayObjectPtr skin, int index);
    void fillWith(platform::DisplayObject& skin) const;

private:
    void changePadding(double& side, double padding);

    platform::DisplayObjectPtr _backgroundSkin;
    Insets _paddings;
    bool _showsSkins = false;
};

} // namespace morvik
