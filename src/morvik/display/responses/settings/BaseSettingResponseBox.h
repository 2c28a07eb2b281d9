#pragma once

#include "morvik/display/responses/ContentBox.h"
#include "platform/kit/list/List.h"

namespace morvik {

/// A box that edits a list of setting rows, and asks before it is left with unsaved changes.
/// Neither response changes `isRightButtonTriggered`.
class BaseSettingResponseBox : public ContentBox {
public:
    /// Empty labels give "Don't Save" and "Save Settings".
    BaseSettingResponseBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer,
                           std::string_view title, std::shared_ptr<platform::ListCollection> dataProvider,
                           bool autoFitContent = false, double contentWidth = platform::NOT_A_NUMBER,
                           double contentHeight = platform::NOT_A_NUMBER, std::string_view leftResponseLabel = {},
                           std::string_view rightResponseLabel = {});

    platform::List& list() const { return static_cast<platform::List&>(*_content); }

    /// Read once, when the box is first shown.
    platform::ItemRenderer::Factory itemRendererFactory;

protected:
    virtual std::shared_ptr<platform::ItemRenderer> defaultItemRendererFactory() const;

    void initialize() override;
    void rightButtonTriggerHandler() override { closeWithSave(); }
    void leftButtonTriggerHandler() override;

    /// When the settings cannot be stored, the player is told so and the box stays open.
    void closeWithSave();
    /// The rows keep their unsaved values.
    void closeWithoutSave() { close(); }
};

} // namespace morvik
