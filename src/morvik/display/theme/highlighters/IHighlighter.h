#pragma once

namespace morvik {

class GUIDesigner;

/// Carves a region into a designer.
class IHighlighter {
public:
    virtual ~IHighlighter() = default;

    virtual void buildTo(GUIDesigner& target) = 0;
};

} // namespace morvik
