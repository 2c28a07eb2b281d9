#pragma once

#include "platform/kit/screen/Header.h"
#include "platform/kit/scroll/ScrollContainer.h"

namespace platform {

/// A scroll container between a header and an optional footer, which span its whole width.
class Panel : public ScrollContainer {
public:
    static inline Global<StyleProvider<Panel>> globalStyleProvider;
    static constexpr std::string_view HEADER_STYLE = "kit-panel-header";

    explicit Panel(std::string_view headerStyleName = HEADER_STYLE);

    const std::string& title() const { return _header->title(); }
    void setTitle(std::string_view title);
    void setFooter(ControlPtr footer);

protected:
    const StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    Size measure() override;
    void arrange() override;
    Insets viewportInsets() const override;

    /// The width that header and footer ask for.
    double measureBars() const;

private:
    std::shared_ptr<Header> _header;
    ControlPtr _footer;
};

} // namespace platform
