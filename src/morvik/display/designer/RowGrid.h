#pragma once

#include "morvik/display/designer/Insets.h"
#include "morvik/display/designer/LayoutRow.h"
#include "morvik/display/designer/RegionNames.h"
#include "platform/display/tree/Container.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvik {

/// A simpler layout tool than `GUIDesigner`: rows of named slots of fixed widths, laid from the top, and moved
/// up or down the stage as a whole when they are read. Nothing is cut to whole numbers.
class RowGrid {
public:
    /// The name of a slot that only leaves a gap.
    static constexpr std::string_view SPACE = "SPACE";

    explicit RowGrid(bool isVerticalCenter = false, double topPadding = 0, double bottomPadding = 0)
        : _topPadding(topPadding), _bottomPadding(bottomPadding), _isVerticalCenter(isVerticalCenter) {}

    static RowGrid buildStructure(const std::vector<LayoutRow>& rows, bool isVerticalCenter = false,
                                  double topPadding = 0, double bottomPadding = 0);

    /// A gap; with a name, it starts with a slot that has no width.
    static LayoutRow buildEmptyRow(double height, std::string_view labelName = {});
    static LayoutRow buildSimpleRow(double height, std::vector<LayoutSlot> slots = {});
    /// The gaps share what the slots leave of the stage's width.
    static LayoutRow buildEvenGapRow(double height = 0, double leftPadding = 0, double rightPadding = 0,
                                     const std::vector<LayoutSlot>& slots = {});
    /// The named slots share the stage's width equally.
    static LayoutRow buildEvenObjectWidthRow(double height = 0, double leftPadding = 0, double rightPadding = 0,
                                             double gap = 0, const RegionNames& names = {});

    /// Lays a row under the others. A slot replaces an earlier one of the same name.
    void addRowInfo(double rowHeight, const std::vector<LayoutSlot>& rowSlots = {});
    /// Here and in `merge`, a name that is taken is an error.
    void addSlotInfo(std::string_view key, const platform::Rectangle& rect);
    void merge(const RowGrid& other);

    /// In the grid's own coordinates; none when there is no such slot.
    const platform::Rectangle* get(std::string_view slotName) const;
    double width() const { return _width; }
    double height() const { return _height; }

    /// Centring wins over docking; with neither, the grid hangs from its top padding.
    bool isVerticalCenter() const { return _isVerticalCenter; }
    void setVerticalCenter(bool isCentered) { _isVerticalCenter = isCentered; }
    bool isBottomDocked() const { return _isBottomDocked; }
    void setBottomDocked(bool isDocked) { _isBottomDocked = isDocked; }

    // Reading, in stage coordinates. An unknown name is an error. The slot that was read last keeps its place,
    // whatever changes, until another one has been read.

    platform::Point getPoint(std::string_view slotName);
    platform::Rectangle getRect(const RegionNames& slotNames, const Insets& padding = {});

    platform::DisplayObject& setPointTo(std::string_view slotName, platform::DisplayObject& object,
                                        const Insets& padding = {});
    platform::DisplayObject& setSizeTo(const RegionNames& slotNames, platform::DisplayObject& object,
                                       const Insets& padding = {});
    platform::DisplayObject& setRectTo(const RegionNames& slotNames, platform::DisplayObject& object,
                                       const Insets& padding = {});

    static Insets getPadding(double left = 0, double top = 0, double right = 0, double bottom = 0) {
        return {left, top, right, bottom};
    }
    /// The padding that keeps these fractions of the slots.
    Insets getPaddingWithPercent(const RegionNames& slotNames, double hFromPercent = 0, double hToPercent = 1,
                                 double vFromPercent = 0, double vToPercent = 1);
    /// Moves a point; a rectangle also shrinks by it.
    static Insets getPaddingWithOffset(double offsetX = 0, double offsetY = 0) { return {offsetX, offsetY, 0, 0}; }

    /// The given container or a new one, set to the grid's size before it gets the children.
    std::shared_ptr<platform::Container> createSprite(const std::vector<platform::DisplayObjectPtr>& children = {},
                                                      std::shared_ptr<platform::Container> sprite = nullptr) const;
    /// The given object or a new panel of the theme, over the padded grid, in the grid's own coordinates.
    platform::DisplayObjectPtr createBackground(const Insets& padding = {},
                                                platform::DisplayObjectPtr displayObject = nullptr) const;

private:
    struct PlacedSlot {
        std::string name;
        platform::Rectangle rect;
    };

    double placementOffset() const;
    platform::Rectangle placedSlot(std::string_view slotName);

    std::map<std::string, platform::Rectangle, std::less<>> _slots;
    std::optional<PlacedSlot> _lastRead;
    double _width = 0;
    double _height = 0;
    double _topPadding;
    double _bottomPadding;
    bool _isVerticalCenter;
    bool _isBottomDocked = false;
};

} // namespace morvik
