#pragma once

#include "morvik/display/screens/RefreshLists.h"
#include "morvik/display/theme/templates/DefaultTemplate.h"
#include "morvik/display/theme/templates/ITemplateListener.h"
#include "platform/core/Callback.h"
#include "platform/kit/popup/PopUpManager.h"

#include <memory>
#include <string_view>

namespace morvik {

/// A dialog box: a pop-up that wears a clone of a template and closes through its response buttons.
///
/// A subclass sets the title and the responses in its constructor, and lays out its content in
/// `templateInitializeHandler`, which runs once, at the first draw after `show`. While it is shown the stage owns the
/// box, so `create<MyBox>()->show()` is enough.
class BaseResponseBox : public platform::Control, public virtual ITemplateListener {
public:
    /// Without a prototype, `DefaultTemplate::PROTOTYPE` is cloned.
    explicit BaseResponseBox(const DefaultTemplatePtr& prototype = nullptr, const OptionalDesigner& designer = {});

    DefaultTemplate& getTemplate() const { return *_template; }
    GUIDesigner& designer() const { return _template->designer(); }

    /// From `show` until `close`.
    bool hasShown() const { return _hasShown; }
    /// Which response closed the box last. Showing it again does not reset this.
    bool isRightButtonTriggered() const { return _template->isRespRightTriggered(); }

    /// Opens the box over all other pop-ups. None when it is shown already.
    virtual BaseResponseBox* show(bool isModal = true, const platform::DisplayObjectFactory& customOverlayFactory = {});
    /// Calls `onCloseFunc`, plays the hide animation and leaves the stage. Does nothing unless the box is shown.
    virtual void close();
    /// A box that is still shown is closed first.
    void dispose() override;

    /// An override calls this first.
    void templateInitializeHandler() override;

    // Children go into the template.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        return _template->addChild(std::move(child));
    }
    void addChildAt(platform::DisplayObjectPtr child, int index) override;
    platform::DisplayObjectPtr addChildWithResize(platform::DisplayObjectPtr child, const RegionNames& names = {},
                                                  const Resize& resize = {}) override;

    /// Registers lists, picker lists and grouped lists for `updateLists`. Anything else is an error.
    template <class... Lists>
    void addRefreshList(Lists&... lists) {
        (_refreshLists.add(lists), ...);
    }
    /// Has the rows read their items again, after those were changed in place.
    void updateLists(bool withInvalidate = true) { _refreshLists.update(withInvalidate); }

    /// Turn it off for a box that is shown more than once.
    bool disposeOnRemoved = true;
    /// Runs when the response and the box's results are known, before the box leaves. It must not own the box.
    platform::Callback<void()> onCloseFunc;

protected:
    // The usual responses: the side's style, and the side's handler below.
    std::shared_ptr<IResponseData> leftResponse(std::string_view label, platform::TexturePtr texture = nullptr);
    std::shared_ptr<IResponseData> rightResponse(std::string_view label, platform::TexturePtr texture = nullptr);

    /// Notes the right response and closes.
    virtual void rightButtonTriggerHandler();
    virtual void leftButtonTriggerHandler() { remainButtonTriggerHandler(); }
    /// Notes the left response and closes: still in reach for a subclass that changes the left button.
    virtual void remainButtonTriggerHandler();

    /// Every draw starts the template's show animation.
    void draw() override;

    /// `text`, unless it is empty.
    static std::string_view textOr(std::string_view text, std::string_view fallback) {
        return text.empty() ? fallback : text;
    }

private:
    void cancelRemoval();
    void leaveStage();

    DefaultTemplatePtr _template;
    RefreshLists _refreshLists;
    platform::Ref<platform::IAnimatable> _pendingRemoval;
    bool _hasShown = false;
    bool _isDisposing = false;
};

} // namespace morvik
