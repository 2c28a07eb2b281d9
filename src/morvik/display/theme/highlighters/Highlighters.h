#pragma once

#include "morvik/display/designer/Insets.h"
#include "morvik/display/theme/highlighters/IHighlighter.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace morvik {

/// Holds what every region needs, and builds nothing.
class BaseHighlighter : public IHighlighter {
public:
    explicit BaseHighlighter(std::string_view name, const Resize& resize = {}, bool useRatio = false);

    void buildTo(GUIDesigner& /*target*/) override {}

protected:
    std::string _name;
    Resize _resize;
    bool _useRatio;
};

/// The designer's bounds, less the insets.
class AreaHighlighter : public BaseHighlighter {
public:
    using BaseHighlighter::BaseHighlighter;

    void buildTo(GUIDesigner& target) override;
};

/// The whole stage, wherever the designer lies.
class ScreenHighlighter : public AreaHighlighter {
public:
    explicit ScreenHighlighter(std::string_view name) : AreaHighlighter(name) {}

    void buildTo(GUIDesigner& target) override;
};

/// A strip along the top. Without a height it takes the upper half.
class TopDockHighlighter : public BaseHighlighter {
public:
    explicit TopDockHighlighter(double height, std::string_view name = {}, const Resize& resize = {},
                                bool useRatio = false);

    void buildTo(GUIDesigner& target) override;

private:
    double _height;
};

/// A strip along the bottom. Without a height it takes the lower half.
class BottomDockHighlighter : public BaseHighlighter {
public:
    explicit BottomDockHighlighter(double height, std::string_view name = {}, const Resize& resize = {},
                                   bool useRatio = false);

    void buildTo(GUIDesigner& target) override;

private:
    double _height;
};

/// What the strips have left, less the insets. It locks the designer's content at that rectangle.
class ContentHighlighter : public BaseHighlighter {
public:
    explicit ContentHighlighter(std::string_view name = {}, const Resize& resize = {});

    void buildTo(GUIDesigner& target) override;
};

/// Runs its items in the order they were added.
class GroupHighlighter : public IHighlighter {
public:
    void addItem(std::unique_ptr<IHighlighter> highlighter) { _items.push_back(std::move(highlighter)); }

    void buildTo(GUIDesigner& target) override;

private:
    std::vector<std::unique_ptr<IHighlighter>> _items;
};

} // namespace morvik
