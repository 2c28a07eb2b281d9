#pragma once

#include "morvik/constants/Border.h"
#include "morvik/constants/Style.h"
#include "morvik/display/designer/Insets.h"
#include "morvik/display/designer/LayoutRow.h"
#include "morvik/display/designer/RegionNames.h"
#include "platform/core/Geometry.h"
#include "platform/core/Number.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class NativeStage;
class TextRenderer;
} // namespace platform

namespace morvik {

/// Lays out a screen or a box as named rectangles, its regions, and places display objects in them.
/// A region along one side of the bounds docks there: it pushes that side of `content` inward, so that
/// what is left is the free middle. A designer is plain arithmetic, and a value that can be copied.
class GUIDesigner {
public:
    /// The name of a slot that only leaves a gap.
    static constexpr std::string_view SPACE = "SPACE";
    /// Among region names, the whole native stage.
    static constexpr std::string_view CURRENT_SCREEN = "currentscreen";

    using DisplayObjects = std::vector<platform::DisplayObject*>;

    /// The outcome of fitting a size, for a target that is scaled and offset but is no display object.
    struct Fit {
        double scale = 1;
        platform::Point offset;
    };

    explicit GUIDesigner(double x = 0, double y = 0, double width = 0, double height = 0);
    explicit GUIDesigner(const platform::Rectangle& bounds);

    static GUIDesigner createGUI(double x = 0, double y = 0, double width = 0, double height = 0,
                                 const Resize& padding = {});
    /// Over the display engine's stage, less the margins.
    static GUIDesigner createScreenGUI(double leftPadding = 0, double topPadding = 0, double rightPadding = 0,
                                       double bottomPadding = 0);
    static GUIDesigner createCenterGUI(double width = 0, double height = 0, double offsetX = 0, double offsetY = 0);
    /// The margin on each side that centres `maxSize` and the two paddings on the stage.
    static double calculatePadding(bool isWidth, double maxSize, double padding1 = 0, double padding2 = 0);

    // Rows.

    /// A gap; with a name, one slot over the whole width.
    static LayoutRow buildEmptyRow(double height, std::string_view name = {});
    static LayoutRow buildSimpleRow(double height, std::vector<LayoutSlot> slots = {});
    /// The slots keep their widths and are spread evenly.
    static LayoutRow buildEvenGapRow(double height = 0, double leftPadding = 0, double rightPadding = 0,
                                     const std::vector<LayoutSlot>& slots = {});
    /// The named slots share the width equally.
    static LayoutRow buildEvenObjectWidthRow(double height = 0, double leftPadding = 0, double rightPadding = 0,
                                             double gap = 0, const RegionNames& names = {});

    // Adjusting an object that has been placed.

    /// The object keeps this fraction of its own box.
    static platform::DisplayObject& setRatio(platform::DisplayObject& object, double hStart = 0, double hEnd = 1,
                                             double vStart = 0, double vEnd = 1);
    static platform::DisplayObject& setOffset(platform::DisplayObject& object, double offsetX = 0, double offsetY = 0);
    /// Grows the object on every side.
    static platform::DisplayObject& setInflate(platform::DisplayObject& object, double dx = 0, double dy = 0);

    // Regions.

    const platform::Rectangle& bounds() const { return _bounds; }
    double x() const { return _bounds.x; }
    double y() const { return _bounds.y; }
    double width() const { return _bounds.width; }
    double height() const { return _bounds.height; }

    /// What docking has left free. It is never clamped, so its size may become negative.
    const platform::Rectangle& content() const { return _content; }
    platform::Rectangle& content() { return _content; }
    bool isContentLocked() const { return _isContentLocked; }
    void setContentLocked(bool isLocked) { _isContentLocked = isLocked; }

    /// None when there is no such region.
    const platform::Rectangle* get(std::string_view name) const;
    /// Adds a region and docks it. A name can be set only once.
    GUIDesigner& set(std::string_view name, const platform::Rectangle& rect, const Resize& resize = {});
    /// Does nothing: a designer never grows beyond its bounds.
    GUIDesigner& setMaxSize(double /*maxWidth*/, double /*maxHeight*/) { return *this; }

    /// Sets every region of `structure` in this designer.
    GUIDesigner& merge(const GUIDesigner& structure);
    /// The bounds and the regions, with the content whole and unlocked again.
    GUIDesigner clone() const;
    /// Writes the regions into `returnDesigner`, over those of the same name and without docking.
    GUIDesigner& clone(GUIDesigner& returnDesigner) const;

    // Lookups. An unknown name is an error, and so is an empty list.

    /// The smallest rectangle around both, in which an empty one takes no room.
    static platform::Rectangle unionOf(const platform::Rectangle& a, const platform::Rectangle& b);

    /// The union of the named regions.
    platform::Rectangle getRect(const RegionNames& names = {}, const Resize& resize = {}) const;
    /// Gives that position and size to `target`, in whole numbers.
    platform::DisplayObject& getRect(const RegionNames& names, const Resize& resize,
                                     platform::DisplayObject& target) const;

    /// An axis for which `border` has no bit gives the right or the bottom edge.
    platform::Point getPoint(const RegionNames& names, Border border = Border::TOP_LEFT,
                             const Resize& resize = {}) const;
    platform::DisplayObject& getPoint(const RegionNames& names, Border border, const Resize& resize,
                                      platform::DisplayObject& target) const;

    platform::Size getSize(const RegionNames& names, const Resize& resize = {}) const;
    platform::DisplayObject& getSize(const RegionNames& names, const Resize& resize,
                                     platform::DisplayObject& target) const;

    static Insets getResize(double left = 0, double top = 0, double right = 0, double bottom = 0) {
        return {left, top, right, bottom};
    }
    /// The insets that keep this fraction of the named regions.
    Insets getResizeWithRatio(const RegionNames& names, double hStart = 0, double hEnd = 1, double vStart = 0,
                              double vEnd = 1) const;
    /// The insets that move a region without resizing it.
    static Insets getResizeWithOffset(double offsetX = 0, double offsetY = 0) {
        return {offsetX, offsetY, -offsetX, -offsetY};
    }
    /// The insets that shrink a region on every side: the opposite sense to `setInflate`.
    static Insets getResizeWithInflate(double dx = 0, double dy = 0) { return {dx, dy, dx, dy}; }

    /// The largest density, from `multiplier` down in halves, at which the full screen still covers the bounds.
    double getTabletMultiplier(const platform::NativeStage& rootStage, double multiplier = 2) const;

    // Building. With `useRatio`, fixed sizes are proportions that are scaled to fill the room.

    /// Lays the rows over the named regions, top to bottom.
    GUIDesigner& buildStructure(const std::vector<LayoutRow>& rows, const RegionNames& names = {},
                                const Resize& resize = {}, bool useRatio = false);
    /// Lays one row at `y` across the width of `rect`, or of the bounds.
    void addRowInfo(double y, double rowHeight, const std::vector<LayoutSlot>& row = {},
                    const std::optional<platform::Rectangle>& rect = {}, const Resize& resize = {},
                    bool useRatio = false);

    /// Builds `name_0`, `name_1` and so on. Gaps lie between them, but on both sides of a single one;
    /// an amount of 0 gives `name_0` with no gaps.
    GUIDesigner& splitVertical(std::string_view name, int amount, double height = SHARED_SIZE, double gap = SHARED_SIZE,
                               const RegionNames& names = {}, const Resize& resize = {}, bool useRatio = false);
    GUIDesigner& splitHorizontal(std::string_view name, int amount, double width = SHARED_SIZE,
                                 double gap = SHARED_SIZE, const RegionNames& names = {}, const Resize& resize = {},
                                 bool useRatio = false);

    // Placing. Where a `returnObject` is given it is moved, and the first object only lends its size.

    /// Places an object `gap` in from the chosen edges. An axis for which `border` has no bit is left alone.
    platform::DisplayObject& align(const RegionNames& names, platform::DisplayObject& sizeObject,
                                   Border border = Border::TOP_LEFT, double gap = 0, const Resize& resize = {},
                                   platform::DisplayObject* returnObject = nullptr) const;
    platform::DisplayObject& align(const RegionNames& names, platform::Size size, Border border, double gap,
                                   const Resize& resize, platform::DisplayObject& returnObject) const;
    platform::Rectangle align(const RegionNames& names, platform::Rectangle rect, Border border = Border::TOP_LEFT,
                              double gap = 0, const Resize& resize = {}) const;

    /// Places objects as a run away from the chosen edge, `gap` apart; with a not-a-number gap, all on one spot.
    /// An absent entry leaves room the size of the object before it, so the first cannot be absent.
    void alignMultiple(const RegionNames& names, const DisplayObjects& sizeObjects, Style direction = Style::HORIZONTAL,
                       Border border = Border::TOP_LEFT, double gap = 0, const Resize& resize = {},
                       const DisplayObjects& returnObjects = {}) const;

    /// Scales an object to cover the maximum size (by default the regions') from their top left corner, or,
    /// without `useMaxScale`, to lie inside it, centred. The new scale replaces the old one.
    platform::DisplayObject& fit(const RegionNames& names, platform::DisplayObject& sizeObject,
                                 double maxWidth = platform::NOT_A_NUMBER, double maxHeight = platform::NOT_A_NUMBER,
                                 bool useMaxScale = true, const Resize& resize = {},
                                 platform::DisplayObject* returnObject = nullptr) const;
    platform::Rectangle fit(const RegionNames& names, platform::Rectangle rect,
                            double maxWidth = platform::NOT_A_NUMBER, double maxHeight = platform::NOT_A_NUMBER,
                            bool useMaxScale = true, const Resize& resize = {}) const;
    /// Like a `returnObject`, the offset centres `size` as it is, unscaled.
    Fit fit(const RegionNames& names, platform::Size size, double maxWidth = platform::NOT_A_NUMBER,
            double maxHeight = platform::NOT_A_NUMBER, bool useMaxScale = true, const Resize& resize = {}) const;

    /// Moves the pivots to an edge, or else the centre. `keepPosition` holds objects whose pivot was at the top left.
    static void setPivot(const DisplayObjects& objects, Border border, bool keepPosition = true);

    /// Shrinks a renderer to its text, and moves it to the middle or the bottom of the box that it had.
    static void adjustTextRendererVerticalAlignment(platform::TextRenderer& renderer, Border border = Border::BOTTOM);

private:
    platform::Rectangle region(std::string_view name) const;
    platform::Rectangle span(const RegionNames& names) const;
    void dock(const platform::Rectangle& rect);

    platform::Rectangle _bounds;
    platform::Rectangle _content;
    bool _isContentLocked = false;
    std::map<std::string, platform::Rectangle, std::less<>> _regions;
};

} // namespace morvik
