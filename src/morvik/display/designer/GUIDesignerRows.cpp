// How the designer carves regions out of rows and slots.

#include "morvik/display/GUIDesigner.h"

#include <utility>

namespace morvik {
namespace {

/// Deals one length out to fixed and shared sizes.
class LengthShares {
public:
    // The member pointer lets one constructor serve both row heights and slot widths. Sizes 100,
    // shared and shared over a length of 500 give a share of 200.
    template <class Item>
    LengthShares(const std::vector<Item>& items, double Item::*size, double length) {
        int numShared = 0;
        for (const Item& item : items) {
            if (platform::isGiven(item.*size)) {
                _total += item.*size;
            } else {
                ++numShared;
            }
        }
        // The guard avoids dividing by zero. Once the shares are added, the total equals the
        // length, so scaling to that same length changes nothing.
        if (numShared > 0) {
            _share = (length - _total) / numShared;
            _total += _share * numShared;
        }
    }

    /// Makes the fixed sizes proportions of `length`.
    void scaleTo(double length) { _ratio = length / _total; }

    // Shared sizes are not scaled, as they are already lengths. Fixed sizes 1 and 3, scaled to
    // 400, become 100 and 300.
    double resolve(double size) const { return platform::isGiven(size) ? size * _ratio : _share; }

private:
    double _total = 0;
    double _share = 0;
    double _ratio = 1;
};

void addSpace(std::vector<LayoutSlot>& slots, double width) {
    // A shared width is not a number and so differs from 0, which means that a shared gap is kept
    // while a zero gap adds no slot.
    if (width != 0) {
        slots.emplace_back(GUIDesigner::SPACE, width);
    }
}

/// The parts and gaps of a split, along either axis.
std::vector<LayoutSlot> splitSlots(std::string_view name, int amount, double size, double gap) {
    const auto part = [&](int index) { return LayoutSlot(std::string(name) + "_" + std::to_string(index), size); };
    // An amount of 0 still gives one part, without gaps; an amount of 1 gives the same part
    // between two gaps.
    if (amount == 0) {
        return {part(0)};
    }
    if (amount == 1) {
        // With a shared gap the two sides centre the part: size 100 in a length of 500 leaves 200
        // on each side.
        return {{GUIDesigner::SPACE, gap}, part(0), {GUIDesigner::SPACE, gap}};
    }
    std::vector<LayoutSlot> slots;
    for (int index = 0; index < amount; ++index) {
        if (index > 0) {
            addSpace(slots, gap);
        }
        slots.push_back(part(index));
    }
    return slots;
}

} // namespace

LayoutRow GUIDesigner::buildEmptyRow(double height, std::string_view name) {
    // The named slot has a shared width, so it fills the whole row.
    return name.empty() ? LayoutRow{height} : LayoutRow{height, {LayoutSlot(name)}};
}

LayoutRow GUIDesigner::buildSimpleRow(double height, std::vector<LayoutSlot> slots) {
    return {height, std::move(slots)};
}

LayoutRow GUIDesigner::buildEvenGapRow(double height, double leftPadding, double rightPadding,
                                       const std::vector<LayoutSlot>& slots) {
    LayoutRow row{height};
    addSpace(row.slots, leftPadding);
    for (const LayoutSlot& slot : slots) {
        // Addresses are compared, so equal slots still get a gap between them. Over a width of
        // 500, paddings of 50 and three slots of 100 leave 100, thus two gaps of 50.
        if (&slot != &slots.front()) {
            addSpace(row.slots, SHARED_SIZE);
        }
        row.slots.push_back(slot);
    }
    addSpace(row.slots, rightPadding);
    return row;
}

LayoutRow GUIDesigner::buildEvenObjectWidthRow(double height, double leftPadding, double rightPadding, double gap,
                                               const RegionNames& names) {
    LayoutRow row{height};
    addSpace(row.slots, leftPadding);
    for (const std::string& name : names.list()) {
        row.slots.emplace_back(name);
        // Names are compared by text, so one equal to the last gets no gap after it. In a width of
        // 320 with paddings of 10 and a gap of 15, three names get 90 each.
        if (name != names.list().back()) {
            addSpace(row.slots, gap);
        }
    }
    addSpace(row.slots, rightPadding);
    return row;
}

GUIDesigner& GUIDesigner::buildStructure(const std::vector<LayoutRow>& rows, const RegionNames& names,
                                         const Resize& resize, bool useRatio) {
    const platform::Rectangle area = getRect(names, resize);
    LengthShares heights(rows, &LayoutRow::height, area.height);
    if (useRatio) {
        heights.scaleTo(_bounds.height);
    }
    double y = area.y;
    for (const LayoutRow& row : rows) {
        const double height = heights.resolve(row.height);
        // The insets are already in `area`, so none are passed on; doing so would shrink each row
        // a second time.
        addRowInfo(y, height, row.slots, area, {}, useRatio);
        y += height;
    }
    return *this;
}

void GUIDesigner::addRowInfo(double y, double rowHeight, const std::vector<LayoutSlot>& row,
                             const std::optional<platform::Rectangle>& rect, const Resize& resize, bool useRatio) {
    // The temporary designer serves only to apply the insets to the rectangle. They affect x and
    // the width, while `y` and `rowHeight` are used as given.
    const platform::Rectangle area = GUIDesigner(rect.value_or(_bounds)).getRect({}, resize);
    LengthShares widths(row, &LayoutSlot::width, area.width);
    if (useRatio) {
        widths.scaleTo(area.width);
    }
    double x = area.x;
    for (const LayoutSlot& slot : row) {
        const double width = widths.resolve(slot.width);
        // Regions go through `set`, so a repeated name throws and each new region may dock. A gap
        // only moves x along.
        if (slot.name != SPACE) {
            set(slot.name, {x, y, width, rowHeight});
        }
        x += width;
    }
}

GUIDesigner& GUIDesigner::splitVertical(std::string_view name, int amount, double height, double gap,
                                        const RegionNames& names, const Resize& resize, bool useRatio) {
    std::vector<LayoutRow> rows;
    for (const LayoutSlot& part : splitSlots(name, amount, height, gap)) {
        // The part's width serves as the row's height here. Gaps keep their reserved name, so
        // their rows add no region.
        rows.push_back(buildEmptyRow(part.width, part.name));
    }
    return buildStructure(rows, names, resize, useRatio);
}

GUIDesigner& GUIDesigner::splitHorizontal(std::string_view name, int amount, double width, double gap,
                                          const RegionNames& names, const Resize& resize, bool useRatio) {
    // A single row of shared height takes the full height of the area.
    return buildStructure({{SHARED_SIZE, splitSlots(name, amount, width, gap)}}, names, resize, useRatio);
}

} // namespace morvik
