#pragma once

#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/core/LiveList.h"
#include "platform/display/tree/DisplayObject.h"

#include <vector>

namespace platform {

using DisplayObjectFactory = Callback<DisplayObjectPtr()>;

/// Shows objects on top of the stage, a modal one over an overlay that takes all other touches. A pop-up that
/// leaves the stage by any route is forgotten, and its overlay goes with it.
class PopUpManager : public virtual Object {
public:
    /// Makes the overlays for which no factory is given; without it they are invisible.
    static inline Global<DisplayObjectFactory> overlayFactory;
    /// An overlay that takes the touches and shows nothing.
    static DisplayObjectPtr makeClearOverlay();

    /// Adding a pop-up again brings it to the top, with the new options. A centred control stays centred.
    static void addPopUp(DisplayObjectPtr popUp, bool isModal = true, bool isCentered = true,
                         const DisplayObjectFactory& customOverlayFactory = {});
    /// Does nothing when the object is no pop-up.
    static void removePopUp(DisplayObject& popUp, bool dispose = false);

    static bool isPopUp(const DisplayObject& object);
    /// Bottom to top.
    static std::vector<DisplayObjectPtr> popUps();
    /// Whether a modal pop-up lies over `object`.
    static bool isCovered(const DisplayObject& object);
    static void centerPopUp(DisplayObject& popUp);

private:
    struct Entry {
        Ref<DisplayObject> popUp;
        Ref<DisplayObject> overlay;
        ListenerId centering{};

        /// A forgotten one is empty.
        explicit operator bool() const { return popUp || overlay; }
    };

    static PopUpManager& instance();
    void forget(const DisplayObject* popUp);
    void handleRemoved(Event& event);
    void fitOverlays();

    LiveList<Entry> _entries; // an overlay's handlers may show and remove pop-ups as the overlays are fitted
};

} // namespace platform
