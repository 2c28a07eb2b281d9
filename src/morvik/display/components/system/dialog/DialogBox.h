#pragma once

#include "morvik/display/components/BaseComponent.h"
#include "morvik/display/components/system/dialog/Dialog.h"
#include "morvik/display/components/system/dialog/IDialogListener.h"
#include "platform/display/tree/Image.h"
#include "platform/kit/buttons/Button.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace morvik {

/// A panel that plays a conversation line by line, from the moment it reaches the stage.
/// One that has been given no conversation by then removes itself.
class DialogBox : public BaseComponent {
public:
    // The style names of the buttons.
    static constexpr std::string_view DIALOG_BOX_PREV_BUTTON = "DIALOG_BOX_PREV_BUTTON";
    static constexpr std::string_view DIALOG_BOX_NEXT_BUTTON = "DIALOG_BOX_NEXT_BUTTON";
    static constexpr std::string_view DIALOG_BOX_SKIP_BUTTON = "DIALOG_BOX_SKIP_BUTTON";
    static inline platform::Global<platform::StyleProvider<DialogBox>> globalStyleProvider;

    /// `padding` is the unit of spacing around the portrait and the text.
    explicit DialogBox(IDialogListener* listener, double padding = 5);

    platform::BitmapFontTextRenderer& textArea() const { return *_textArea; }
    platform::Button& btnPrev() const { return *_btnPrev; }
    platform::Button& btnNext() const { return *_btnNext; }
    platform::Button& btnSkip() const { return *_btnSkip; }

    void setDataProvider(std::optional<std::vector<Dialog>> lines) { _lines = std::move(lines); }
    /// True also for an empty conversation.
    bool hasDialog() const { return _lines.has_value(); }

    /// -1 before the start, and the number of lines after the end. An index without a line ends the conversation.
    int currentIndex() const { return _currentIndex; }
    void setCurrentIndex(int index);
    const Dialog* currentDialog() const;
    bool isFirstDialog() const { return _currentIndex == 0; }
    bool isLastDialog() const { return _currentIndex == lineCount() - 1; }
    bool isDialogEnded() const { return _currentIndex >= lineCount(); }

    void hideButtons();
    /// Shows the buttons that were visible when they were last hidden.
    void restoreButtons();

protected:
    const platform::StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    void initialize() override;
    void arrange() override;
    void onAddedToStage() override;

private:
    int lineCount() const { return _lines ? static_cast<int>(_lines->size()) : 0; }
    std::array<platform::Button*, 3> buttons() const { return {_btnSkip.get(), _btnPrev.get(), _btnNext.get()}; }
    void showCurrentLine();
    void endDialog();

    double _spacing;
    platform::Ref<IDialogListener> _listener;
    std::optional<std::vector<Dialog>> _lines;
    int _currentIndex = -1;
    std::shared_ptr<platform::Image> _icon;
    std::shared_ptr<platform::BitmapFontTextRenderer> _textArea;
    std::shared_ptr<platform::Button> _btnPrev;
    std::shared_ptr<platform::Button> _btnNext;
    std::shared_ptr<platform::Button> _btnSkip;
    std::array<bool, 3> _wereVisible{};
};

} // namespace morvik
