#pragma once

#include "morvik/display/responses/BaseResponseBox.h"
#include "morvik/display/responses/settings/GamePadBindings.h"
#include "platform/core/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GroupedList;
class ItemRenderer;
class ToggleButton;
} // namespace platform

namespace morvik {

/// Maps the controls of one game controller to the framework's inputs: the player arms a row by its button,
/// and then presses or pushes a control. Only the right response writes anything.
class GamePadSetupResponseBox : public BaseResponseBox {
public:
    /// `id` names a device that the `GameInputManager` has a record of; any other is an error.
    explicit GamePadSetupResponseBox(std::string_view id, const DefaultTemplatePtr& prototype = nullptr,
                                     const OptionalDesigner& designer = {}, std::string_view title = {},
                                     std::string_view confirmButtonLabel = {}, std::string_view cancelButtonLabel = {});

    /// The labels of the inputs, in the order in which they are shown.
    static std::vector<std::string_view> lblList();

    BaseResponseBox* show(bool isModal = true,
                          const platform::DisplayObjectFactory& customOverlayFactory = {}) override;
    void close() override;
    void templateInitializeHandler() override;

protected:
    void initialize() override;
    void rightButtonTriggerHandler() override;

private:
    platform::Value createRow(std::size_t input);
    std::shared_ptr<platform::ItemRenderer> createRowRenderer();

    void arm(platform::ItemRenderer& renderer, platform::DisplayObject& accessory);
    void disarm();
    void controlChangeHandler(platform::Event& event);

    std::string _id;
    std::shared_ptr<GameInputRecord> _record;
    GamePadBindings _bindings;
    std::shared_ptr<platform::GroupedList> _list;
    platform::Ref<platform::ToggleButton> _armedButton;
    std::size_t _armedInput = 0;
};

} // namespace morvik
