/*
 * Declares a bar that owns its title text and two lists of items, and leaves the drawing of the
 * title to a text renderer. The setters store what they are given, and the look follows when the
 * control is next committed and laid out. Both item setters share replaceItems, so the two sides
 * behave alike.
 */
#pragma once

#include "platform/kit/core/SkinnedControl.h"
#include "platform/kit/text/TextRenderer.h"

#include <vector>

namespace platform {

/// A bar with a centred title and items at both ends.
class Header : public SkinnedControl, public TextStyled {
public:
    static inline Global<StyleProvider<Header>> globalStyleProvider;

    const std::string& title() const { return _title; }
    void setTitle(std::string_view title) { change(_title, std::string(title)); }
    void setLeftItems(std::vector<DisplayObjectPtr> items) { replaceItems(_leftItems, std::move(items)); }
    void setRightItems(std::vector<DisplayObjectPtr> items) { replaceItems(_rightItems, std::move(items)); }

    /// Between items, and between the items and the title.
    double gap() const { return _gap; }
    void setGap(double gap) { change(_gap, gap); }
    // Reserved next to the wider group and mirrored on the other side; it falls away when the
    // items take up no width.
    void setTitleGap(double gap) { change(_titleGap, gap); }

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void commit() override;
    Size measureContent() override;
    void arrange() override;

private:
    void replaceItems(std::vector<DisplayObjectPtr>& items, std::vector<DisplayObjectPtr> replacement);
    double sideRoom() const;

    // Null until the first commit.
    std::shared_ptr<TextRenderer> _renderer;
    std::string _title;
    std::vector<DisplayObjectPtr> _leftItems;
    std::vector<DisplayObjectPtr> _rightItems;
    double _gap = 0;
    double _titleGap = 0;
};

} // namespace platform
