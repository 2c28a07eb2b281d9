/*
 * Lays rows of slots out from the top left corner and turns them into stage positions when they
 * are read. The row builders work out widths and gaps from the current stage's width, and adding a
 * row stores its slots and grows the grid's size. Reads add one vertical offset, taken from the
 * stage's height and the grid's height at that moment, and the last slot read is remembered with
 * its place. Rows should therefore all be added before the first read, as a later row changes the
 * offset for slots read afterwards.
 */
#include "morvik/display/designer/RowGrid.h"

#include "morvik/display/GUIDesigner.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "platform/display/DisplayEngine.h"

namespace morvik {
namespace {

/// A gap follows every slot but the last one, and, with `isLast`, every slot that it takes for the last.
template <class IsLast>
LayoutRow spacedRow(double height, double leftPadding, double gap, const std::vector<LayoutSlot>& slots,
                    IsLast isLast) {
    // The left padding is a slot of its own, even when it is 0. The right padding gets no slot;
    // callers only subtract it when they work out widths and gaps.
    LayoutRow row{height, {{RowGrid::SPACE, leftPadding}}};
    for (const LayoutSlot& slot : slots) {
        row.slots.push_back(slot);
        // The last slot is found by address, so an equal slot earlier in the row still gets its
        // gap unless `isLast` claims it.
        if (&slot != &slots.back() && !isLast(slot)) {
            row.slots.emplace_back(RowGrid::SPACE, gap);
        }
    }
    return row;
}

} // namespace

RowGrid RowGrid::buildStructure(const std::vector<LayoutRow>& rows, bool isVerticalCenter, double topPadding,
                                double bottomPadding) {
    RowGrid grid(isVerticalCenter, topPadding, bottomPadding);
    for (const LayoutRow& row : rows) {
        grid.addRowInfo(row.height, row.slots);
    }
    return grid;
}

LayoutRow RowGrid::buildEmptyRow(double height, std::string_view labelName) {
    // The width is 0 because this grid does not resolve shared sizes: one that is not a number
    // would spread to the x of every later slot in the row.
    return labelName.empty() ? LayoutRow{height} : LayoutRow{height, {{labelName, 0}}};
}

LayoutRow RowGrid::buildSimpleRow(double height, std::vector<LayoutSlot> slots) {
    return {height, std::move(slots)};
}

LayoutRow RowGrid::buildEvenGapRow(double height, double leftPadding, double rightPadding,
                                   const std::vector<LayoutSlot>& slots) {
    // On a stage of 800, paddings of 50 and three slots of 100 leave 400, which makes two gaps of
    // 200. The slots need real widths for this sum.
    double freeWidth = platform::currentStage().stageWidth() - leftPadding - rightPadding;
    for (const LayoutSlot& slot : slots) {
        freeWidth -= slot.width;
    }
    // With a single slot the divisor is 0, but no gap follows the last slot, so the quotient is
    // not used.
    return spacedRow(height, leftPadding, freeWidth / (static_cast<double>(slots.size()) - 1), slots,
                     [](const LayoutSlot&) { return false; });
}

LayoutRow RowGrid::buildEvenObjectWidthRow(double height, double leftPadding, double rightPadding, double gap,
                                           const RegionNames& names) {
    const auto count = static_cast<double>(names.list().size());
    // Three names on a stage of 800 with paddings and a gap of 20 share 800 - 40 - 40 = 720, so
    // each is 240 wide.
    const double freeWidth = platform::currentStage().stageWidth() - leftPadding - rightPadding - (count - 1) * gap;
    std::vector<LayoutSlot> slots;
    for (const std::string& name : names.list()) {
        slots.emplace_back(name, freeWidth / count);
    }
    // Names are told apart by their text, so a name that comes again as the last one has no gap after it.
    return spacedRow(height, leftPadding, gap, slots,
                     [&](const LayoutSlot& slot) { return slot.name == names.list().back(); });
}

void RowGrid::addRowInfo(double rowHeight, const std::vector<LayoutSlot>& rowSlots) {
    double x = 0;
    for (const LayoutSlot& slot : rowSlots) {
        if (slot.name != SPACE) {
            // `_height` is still the sum of the rows above, and thus this row's top. It may grow
            // only after the loop.
            _slots[slot.name] = {x, _height, slot.width, rowHeight};
        }
        x += slot.width;
    }
    // The grid is as wide as its widest row, gaps included.
    _width = std::max(_width, x);
    _height += rowHeight;
}

void RowGrid::addSlotInfo(std::string_view key, const platform::Rectangle& rect) {
    // The rectangle is in the grid's own coordinates. Only the slot map changes: the grid's width
    // and height, and with them the offset, stay the same.
    if (!_slots.emplace(key, rect).second) {
        throw platform::Error();
    }
}

void RowGrid::merge(const RowGrid& other) {
    // Slots are added one by one in name order, so a taken name stops the merge with the earlier
    // ones already in.
    for (const auto& [name, rect] : other._slots) {
        addSlotInfo(name, rect);
    }
}

const platform::Rectangle* RowGrid::get(std::string_view slotName) const {
    const auto found = _slots.find(slotName);
    return found != _slots.end() ? &found->second : nullptr;
}

platform::Point RowGrid::getPoint(std::string_view slotName) {
    const platform::Rectangle rect = placedSlot(slotName);
    return {rect.x, rect.y};
}

platform::Rectangle RowGrid::getRect(const RegionNames& slotNames, const Insets& padding) {
    // Unlike in `GUIDesigner`, giving no names is an error too and does not stand for the whole
    // layout.
    if (slotNames.list().empty()) {
        throw platform::Error();
    }
    platform::Rectangle span;
    for (const std::string& name : slotNames.list()) {
        // An empty slot does not stretch the span, so a label without width can be listed next to
        // real slots.
        span = GUIDesigner::unionOf(span, placedSlot(name));
    }
    return padding.shrink(span);
}

platform::DisplayObject& RowGrid::setPointTo(std::string_view slotName, platform::DisplayObject& object,
                                             const Insets& padding) {
    const platform::Point point = getPoint(slotName);
    // Only the left and top insets matter for a point.
    object.setPosition(point.x + padding.left, point.y + padding.top);
    return object;
}

platform::DisplayObject& RowGrid::setSizeTo(const RegionNames& slotNames, platform::DisplayObject& object,
                                            const Insets& padding) {
    const platform::Rectangle rect = getRect(slotNames, padding);
    object.setSize(rect.width, rect.height);
    return object;
}

platform::DisplayObject& RowGrid::setRectTo(const RegionNames& slotNames, platform::DisplayObject& object,
                                            const Insets& padding) {
    object.setRect(getRect(slotNames, padding));
    return object;
}

Insets RowGrid::getPaddingWithPercent(const RegionNames& slotNames, double hFromPercent, double hToPercent,
                                      double vFromPercent, double vToPercent) {
    const platform::Rectangle rect = getRect(slotNames);
    // A height of 80 from 0.25 to 0.5 gives 20 at the top and 40 at the bottom, which keeps 20.
    return {rect.width * hFromPercent, rect.height * vFromPercent, rect.width * (1 - hToPercent),
            rect.height * (1 - vToPercent)};
}

std::shared_ptr<platform::Container> RowGrid::createSprite(const std::vector<platform::DisplayObjectPtr>& children,
                                                           std::shared_ptr<platform::Container> sprite) const {
    if (!sprite) {
        sprite = platform::create<platform::Container>();
    }
    sprite->setSize(_width, _height);
    for (const platform::DisplayObjectPtr& child : children) {
        sprite->addChild(child);
    }
    return sprite;
}

platform::DisplayObjectPtr RowGrid::createBackground(const Insets& padding,
                                                     platform::DisplayObjectPtr displayObject) const {
    if (!displayObject) {
        displayObject = (*ThemeSettings::createGUIBackgroundFunc)();
    }
    // The placement offset is left out, so the object lines up with slots from `get`, not with
    // those from `getRect`.
    displayObject->setRect(padding.shrink({0, 0, _width, _height}));
    return displayObject;
}

double RowGrid::placementOffset() const {
    const double freeHeight = platform::currentStage().stageHeight() - _height;
    if (_isVerticalCenter) {
        // Centring happens between the paddings. With a stage of 600, a grid of 300 and paddings
        // of 20 and 40, the offset is (300 - 60) / 2 + 20 = 140. Docked to the bottom it would be
        // 260, and otherwise 20.
        return (freeHeight - _topPadding - _bottomPadding) / 2 + _topPadding;
    }
    return _isBottomDocked ? freeHeight - _bottomPadding : _topPadding;
}

platform::Rectangle RowGrid::placedSlot(std::string_view slotName) {
    // A repeated name skips both the lookup and the offset. Reading another slot in between is
    // what brings in a new stage height, a changed setting or a replaced slot.
    if (!_lastRead || _lastRead->name != slotName) {
        const platform::Rectangle* slot = get(slotName);
        if (!slot) {
            // The error comes before the assignment, so a failed read leaves the remembered slot
            // in place.
            throw platform::Error("No such label: " + std::string(slotName));
        }
        _lastRead = {std::string(slotName), {slot->x, slot->y + placementOffset(), slot->width, slot->height}};
    }
    return _lastRead->rect;
}

} // namespace morvik
