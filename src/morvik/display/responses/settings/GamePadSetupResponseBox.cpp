/*
 * Lets the player assign controls by arming a row and then moving something on the controller.
 * `initialize` builds a row for each input, and the button in a row calls `arm`. `show` starts
 * listening to the `GameInputManager`, whose change events reach `controlChangeHandler`; this
 * passes a fitting control to `_bindings`, disarms the row and refreshes the list. The record is
 * changed only by the right response, so leaving in another way drops the working copy.
 */
#include "morvik/display/responses/settings/GamePadSetupResponseBox.h"

#include "morvik/data/input/GameInputManager.h"
#include "morvik/data/renderers/SimpleListItemData.h"
#include "morvik/display/GUIUtil.h"
#include "morvik/display/components/lists/SimpleGroupedListItemRenderer.h"
#include "morvik/display/theme/ThemeSettings.h"
#include "platform/controller/GameInputDevice.h"
#include "platform/core/Log.h"
#include "platform/kit/list/GroupedList.h"

#include <cmath>

namespace morvik {
namespace {

constexpr double INPUT_ROW_HEIGHT = 50;
constexpr double INPUT_BUTTON_WIDTH = 200;
/// A stick pushed along one axis strays along the other by less than this.
constexpr double ASSIGNING_CONTROL_VALUE = 0.5;

// Throws for an unknown id instead of returning null, so the result can be dereferenced at once.
std::shared_ptr<GameInputRecord> recordOfDevice(std::string_view id) {
    auto record = GameInputManager::currentManager().getRecord(id);
    if (!record) {
        throw platform::Error("No such game controller: " + std::string(id));
    }
    return record;
}

} // namespace

// `_bindings` is built from `*_record`, so `_record` must stay declared before it in the class:
// members are initialised in the order of their declaration, not of this list.
GamePadSetupResponseBox::GamePadSetupResponseBox(std::string_view id, const DefaultTemplatePtr& prototype,
                                                 const OptionalDesigner& designer, std::string_view title,
                                                 std::string_view confirmButtonLabel,
                                                 std::string_view cancelButtonLabel)
    : BaseResponseBox(prototype, designer), _id(id), _record(recordOfDevice(id)), _bindings(*_record),
      _list(platform::create<platform::GroupedList>()) {
    getTemplate().setTitle(textOr(title, "Controller Setup"));
    getTemplate().setResponseArea({leftResponse(textOr(cancelButtonLabel, "Cancel")),
                                   rightResponse(textOr(confirmButtonLabel, "Save and Exit"))});
}

std::vector<std::string_view> GamePadSetupResponseBox::lblList() {
    std::vector<std::string_view> labels;
    for (const GamePadBindings::Input& input : GamePadBindings::inputs()) {
        labels.push_back(input.label);
    }
    return labels;
}

BaseResponseBox* GamePadSetupResponseBox::show(bool isModal,
                                               const platform::DisplayObjectFactory& customOverlayFactory) {
    // Listening starts with showing, not with construction, so a box that is never shown needs no
    // clean-up. `close` is the counterpart.
    GameInputManager::currentManager().addEventListener(platform::Event::CHANGE, this,
                                                        &GamePadSetupResponseBox::controlChangeHandler);
    return BaseResponseBox::show(isModal, customOverlayFactory);
}

void GamePadSetupResponseBox::close() {
    // Listeners are removed before the base closes the box, so that a control moved later no
    // longer reaches it.
    GameInputManager::currentManager().removeEventListenersOf(*this);
    BaseResponseBox::close();
}

void GamePadSetupResponseBox::templateInitializeHandler() {
    BaseResponseBox::templateInitializeHandler();
    addChildWithResize(_list, Highlight::CONTENT);
}

void GamePadSetupResponseBox::initialize() {
    BaseResponseBox::initialize();
    _list->addStyleName(ThemeSettings::TRANSPARENT_SKIN);
    std::vector<platform::ListGroup> groups;
    for (std::size_t input = 0; input < GamePadBindings::inputs().size(); ++input) {
        const platform::Value header = GamePadBindings::inputs()[input].group;
        // A group is opened for the first row and whenever the name changes. The first four inputs
        // share "Top", and the fifth opens "DPad".
        if (groups.empty() || groups.back().header != header) {
            groups.push_back({.header = header});
        }
        groups.back().children.push_back(createRow(input));
    }
    _list->setDataProvider(platform::create<platform::HierarchicalCollection>(std::move(groups)));
    _list->setItemRendererFactory(platform::guarded(this, &GamePadSetupResponseBox::createRowRenderer));
    addRefreshList(*_list);
}

void GamePadSetupResponseBox::rightButtonTriggerHandler() {
    // The record is written before the base handler runs, so that whatever this sets off already
    // finds the new map.
    _bindings.writeTo(*_record);
    BaseResponseBox::rightButtonTriggerHandler();
}

platform::Value GamePadSetupResponseBox::createRow(std::size_t input) {
    const GamePadBindings::Input& description = GamePadBindings::inputs()[input];
    const auto createButton = [hint = description.hint()](IListItemData&) {
        auto button = GUIUtil::createGUIToggleButton(nullptr, GameInputRecord::NO_CONTROL, hint);
        button->setWidth(INPUT_BUTTON_WIDTH);
        // As long as the button is no toggle, a tap does not select it; `arm` switches this on for
        // the one row that is waiting for a control.
        button->setToggle(false);
        return button;
    };
    auto row = platform::create<SimpleListItemData>(nullptr, description.label, createButton);
    // The index is what leads from a tapped row back to its input. It must be stored as
    // `std::size_t`, since `arm` asks for exactly that type.
    row->setStorage(input);
    row->setAccessoryPropertyName("label");
    // The label is looked up in `_bindings` on each call instead of being stored in the row, so a
    // refresh is enough to show a new assignment.
    row->setAccessoryPropertyFunction(platform::guarded(
        this, [this, input](const IListItemData&) { return platform::Value(_bindings.controlIdOf(input)); }));
    return row;
}

std::shared_ptr<platform::ItemRenderer> GamePadSetupResponseBox::createRowRenderer() {
    auto renderer = platform::create<SimpleGroupedListItemRenderer>();
    renderer->addStyleName(ThemeSettings::SECONDARY_SKIN);
    renderer->addStyleName(ThemeSettings::HALF_ALPHA_SKIN);
    renderer->setAccessoryPosition(platform::Side::Right);
    renderer->setHeight(INPUT_ROW_HEIGHT);
    renderer->setWrapsLabel(true); // on a phone, the button leaves too little room for the longer labels
    renderer->setAccessoryEvent(platform::Event::TRIGGERED, platform::guarded(this, &GamePadSetupResponseBox::arm));
    return renderer;
}

// Makes the tapped row the one that waits for a control. At most one row is armed: tapping another
// button moves the arming there, and tapping the armed one again ends it.
void GamePadSetupResponseBox::arm(platform::ItemRenderer& renderer, platform::DisplayObject& accessory) {
    auto& button = dynamic_cast<platform::ToggleButton&>(accessory);
    // Must be read before `disarm`, which resets `_armedButton`; afterwards a second tap on the
    // same button would look like a first one.
    const bool wasArmed = _armedButton == &button;
    disarm();
    if (!wasArmed) {
        _armedButton = &button;
        _armedInput = *renderer.data().object<SimpleListItemData>()->storageAs<std::size_t>();
        button.setToggle(true); // the tap that is under way then selects it, which shows the hint
    }
}

void GamePadSetupResponseBox::disarm() {
    if (_armedButton) {
        _armedButton->setSelected(false);
        _armedButton->setToggle(false);
    }
    // The reference is also the mark for being armed. `_armedInput` keeps its old value and has a
    // meaning only while the reference is set.
    _armedButton = nullptr;
}

// Changes arrive from the manager for as long as the box listens, and are ignored unless a row is
// armed.
void GamePadSetupResponseBox::controlChangeHandler(platform::Event& event) {
    if (!_armedButton) {
        return;
    }
    const auto control = event.data().object<platform::GameInputControl>();
    if (!control || !control->device()) {
        platform::logLine("[WARNING] Controller setup handler failure.");
        return;
    }
    // Other controllers are ignored, and so are weak movements: 0.5 and -0.8 are taken, 0.3 is
    // not. The sign plays no part in this test, but `assign` uses it to detect an inverted axis.
    if (control->device()->id() == _id && std::abs(control->value()) >= ASSIGNING_CONTROL_VALUE) {
        _bindings.assign(_armedInput, control->id(), control->value());
        // One movement fills one row. Further changes from the same push find nothing armed and
        // are dropped.
        disarm();
        // The assignment may have taken the control from another row, so refreshing the armed row
        // alone would leave an outdated label there.
        updateLists();
    }
}

} // namespace morvik
