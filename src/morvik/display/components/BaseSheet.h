#pragma once

#include "morvik/display/components/BaseComponent.h"
#include "morvik/display/components/IForegroundSkin.h"

namespace morvik {

/// A component with a second skin over the background: the panel of a box, the lit stars of a bar.
class BaseSheet : public BaseComponent, public virtual IForegroundSkin {
public:
    const platform::DisplayObjectPtr& foregroundSkin() const override { return _foregroundSkin; }
    /// Before initialisation the skin goes over the children that are there by then; afterwards, under them.
    void setForegroundSkin(platform::DisplayObjectPtr skin) override;

    bool autoFillForegroundSkin = false;

protected:
    void initialize() override;
    void draw() override;

private:
    platform::DisplayObjectPtr _foregroundSkin;
};

} // namespace morvik
