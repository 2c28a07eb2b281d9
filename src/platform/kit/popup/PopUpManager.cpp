/*
 * Keeps one entry for each object shown as a pop-up, with its overlay if modal and its centring
 * listener if centred. addPopUp puts the overlay on the stage and then the object above it. Taking
 * the object off the stage is what ends an entry: the stage hears the removal, and forget drops
 * the entry, the listener and the overlay. A change of the stage's size stretches the overlays
 * again.
 */
#include "platform/kit/popup/PopUpManager.h"

#include "platform/display/DisplayEngine.h"
#include "platform/display/tree/Quad.h"
#include "platform/kit/core/Control.h"

#include <algorithm>

namespace platform {

namespace {

Global<std::shared_ptr<PopUpManager>> currentManager;

DisplayObjectPtr makeOverlay(const DisplayObjectFactory& factory) {
    // The factory may be unset or may return nothing; a modal pop-up still gets an overlay to take
    // the touches.
    DisplayObjectPtr overlay = factory ? factory() : nullptr;
    if (!overlay) {
        overlay = PopUpManager::makeClearOverlay();
    }
    overlay->setTouchable(true);
    return overlay;
}

} // namespace

PopUpManager& PopUpManager::instance() {
    std::shared_ptr<PopUpManager>& manager = *currentManager;
    if (!manager) {
        manager = create<PopUpManager>();
    }
    return *manager;
}

DisplayObjectPtr PopUpManager::makeClearOverlay() {
    // The size is only a start, as fitOverlays stretches it over the stage.
    const auto overlay = create<Quad>(1, 1);
    overlay->setAlpha(0);
    return overlay;
}

void PopUpManager::addPopUp(DisplayObjectPtr popUp, bool isModal, bool isCentered,
                            const DisplayObjectFactory& customOverlayFactory) {
    if (!popUp) {
        throw Error("A pop-up is missing.");
    }
    const ReleaseScope scope;
    PopUpManager& manager = instance();
    Stage& stage = currentStage();
    stage.addEventListener(Event::REMOVED, &manager, &PopUpManager::handleRemoved);
    stage.addEventListener(Event::RESIZE, &manager, &PopUpManager::fitOverlays);

    // Adding an object again must not leave two entries, or its earlier overlay and centring
    // listener would stay behind.
    manager.forget(popUp.get());
    // Done before the entry is recorded: a REMOVED event from this move would otherwise make the
    // manager forget the new entry. One already on the stage is just moved up by addChild below.
    if (popUp->parent() != &stage) {
        popUp->removeFromParent();
    }
    Entry entry{popUp, nullptr};
    if (isModal) {
        // Added before the pop-up, so that it lies beneath it and above what was there.
        entry.overlay = stage.addChild(makeOverlay(customOverlayFactory ? customOverlayFactory : *overlayFactory));
    }
    if (isCentered) {
        entry.centering =
            popUp->addEventListener(Event::RESIZE, popUp.get(), [own = popUp.get()] { centerPopUp(*own); });
    }
    manager._entries.add(entry);
    manager.fitOverlays();
    stage.addChild(popUp);
    if (isCentered) {
        centerPopUp(*popUp);
    }
}

void PopUpManager::removePopUp(DisplayObject& popUp, bool dispose) {
    if (isPopUp(popUp)) {
        // The entry and the overlay are dealt with by handleRemoved, as with a removal by any
        // other route.
        popUp.removeFromParent(dispose);
    }
}

bool PopUpManager::isPopUp(const DisplayObject& object) {
    const std::vector<Entry>& entries = instance()._entries.entries();
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.popUp == &object; });
}

std::vector<DisplayObjectPtr> PopUpManager::popUps() {
    std::vector<DisplayObjectPtr> shown;
    for (const Entry& entry : instance()._entries.entries()) {
        // An entry may have been emptied and not yet taken out of the list.
        if (entry.popUp) {
            shown.push_back(shared(entry.popUp.get()));
        }
    }
    return shown;
}

bool PopUpManager::isCovered(const DisplayObject& object) {
    const Stage* stage = object.stage();
    // The climb below needs an object beneath the stage; from the stage itself or from outside it,
    // it would run past the last parent.
    if (!stage || stage == &object) {
        return false;
    }
    const DisplayObject* layer = &object;
    while (layer->parent() != stage) {
        layer = layer->parent();
    }
    // Compares direct children of the stage. With a scene at 0, an overlay at 1 and its pop-up at
    // 2, a button in the scene is covered (1 > 0) and one in the pop-up is not (1 < 2).
    const std::vector<Entry>& entries = instance()._entries.entries();
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.overlay && stage->childIndex(*entry.overlay) > stage->childIndex(*layer);
    });
}

void PopUpManager::centerPopUp(DisplayObject& popUp) {
    const Stage& stage = currentStage();
    const Size size = measureObject(popUp);
    placeObject(popUp, roundHalfUp((stage.stageWidth() - size.width) / 2),
                roundHalfUp((stage.stageHeight() - size.height) / 2));
}

void PopUpManager::handleRemoved(Event& event) {
    // Removals of other objects arrive here too, overlays included; forget passes over what has no
    // entry.
    forget(dynamic_cast<const DisplayObject*>(event.target()));
}

void PopUpManager::forget(const DisplayObject* popUp) {
    const auto isOf = [popUp](const Entry& entry) { return entry.popUp == popUp; };
    const auto found = std::find_if(_entries.entries().begin(), _entries.entries().end(), isOf);
    // Null is refused because an emptied entry has a null pop-up and would match it.
    if (!popUp || found == _entries.entries().end()) {
        return;
    }
    const Entry entry = Entry(*found); // the slot is emptied next
    // The entry goes first, so that handlers run by the overlay's removal no longer find it.
    _entries.removeIf(isOf);
    entry.popUp->removeEventListener(entry.centering);
    if (entry.overlay) {
        entry.overlay->removeFromParent(true);
    }
}

void PopUpManager::fitOverlays() {
    const Stage& stage = currentStage();
    _entries.walk([&stage](const Entry& entry) {
        if (entry.overlay) {
            entry.overlay->setSize(stage.stageWidth(), stage.stageHeight());
        }
    });
}

} // namespace platform
