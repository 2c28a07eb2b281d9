#pragma once

#include "morvik/constants/Style.h"
#include "platform/kit/list/List.h"

namespace morvik {

/// A list with a previous and a next arrow, which turn one page or, without pages, scroll almost one view.
class DrillDownList : public platform::List {
public:
    /// `width` and `height` are those of the arrows. With an arrow, the list starts out horizontal.
    explicit DrillDownList(platform::DisplayObjectPtr preIcon = nullptr, platform::DisplayObjectPtr nextIcon = nullptr,
                           double width = 100, double height = 100);

    /// Lets the list scroll along one axis only.
    void setStyle(Style style = Style::HORIZONTAL);
    bool isHorizontal() const { return horizontalScrollPolicy() != platform::ScrollPolicy::Off; }
    bool isVertical() const { return !isHorizontal() && verticalScrollPolicy() != platform::ScrollPolicy::Off; }

    const platform::DisplayObjectPtr& preIcon() const { return _preIcon; }
    const platform::DisplayObjectPtr& nextIcon() const { return _nextIcon; }

    /// What a scroll without pages leaves of the old view.
    double scrollGap = 50;
    /// Hides an arrow when the list is at its end.
    bool autoHideIcon = true;
    /// Puts the arrows in the list's parent, centred on its leading and trailing edges.
    bool autoIconPosition = false;
    // Along the list, an offset pushes both arrows outward; across it, it moves both the same way.
    double iconOffsetX = 0;
    double iconOffsetY = 0;

protected:
    void draw() override;

private:
    enum class Way { Previous = -1, Next = 1 };

    void setUpArrow(const platform::DisplayObjectPtr& arrow, Way way, platform::Size size);
    void advance(Way way);
    bool canAdvance(Way way) const;
    void scrollHandler();
    void refreshArrows();
    void placeArrow(const platform::DisplayObjectPtr& arrow, Way way);

    platform::DisplayObjectPtr _preIcon;
    platform::DisplayObjectPtr _nextIcon;
};

} // namespace morvik
