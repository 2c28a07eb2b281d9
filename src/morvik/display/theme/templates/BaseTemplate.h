#pragma once

#include "morvik/constants/Highlight.h"
#include "morvik/display/components/BaseSheet.h"
#include "morvik/display/theme/highlighters/Highlighters.h"
#include "morvik/display/theme/templates/ITemplate.h"

#include <memory>
#include <optional>
#include <vector>

namespace morvik {

class TweenInfoSet;

/// With none, a template's clone works on a copy of its prototype's designer.
using OptionalDesigner = std::optional<GUIDesigner>;

/// Builds the regions of its highlighters when it initialises, keeps its skins over "BACKGROUND" and
/// "FOREGROUND", and shows and hides by its tween sets. A prototype is only cloned, never shown.
class BaseTemplate : public BaseSheet, public virtual ITemplate {
public:
    /// `target` is the screen or box that the template serves; none for a prototype.
    BaseTemplate(platform::Object* target, GUIDesigner designer);

    /// A template of the same class and the same settings. Skins, highlighters and animations stay behind.
    std::shared_ptr<BaseTemplate> clone(platform::Object* target = nullptr,
                                        const OptionalDesigner& designer = {}) const;

    platform::Object* target() const { return _target.get(); }
    GUIDesigner& designer() override { return _designer; }
    void setDesigner(GUIDesigner designer) override { _designer = std::move(designer); }
    platform::AnimationClock& juggler() override;

    void addHighlighter(std::unique_ptr<IHighlighter> highlighter) override;
    platform::DisplayObjectPtr addChildWithResize(platform::DisplayObjectPtr child, const RegionNames& names = {},
                                                  const Resize& resize = {}) override;

    void setBackgroundSkin(platform::DisplayObjectPtr skin) override;
    void setForegroundSkin(platform::DisplayObjectPtr skin) override;

    void pushTweenInfoSet(std::shared_ptr<TweenInfoSet> tweenInfoSet);
    /// Starts the show batch of every tween set.
    virtual void defaultShowAnimationFunc(platform::DisplayObject& object);
    /// Starts every hide batch, and returns the seconds that the longest takes.
    virtual double defaultHideAnimationFunc(platform::DisplayObject& object);

    const ShowAnimationFunc& showAnimationFunc() const override { return _showAnimationFunc; }
    void setShowAnimationFunc(ShowAnimationFunc function) override { _showAnimationFunc = std::move(function); }
    const HideAnimationFunc& hideAnimationFunc() const override { return _hideAnimationFunc; }
    void setHideAnimationFunc(HideAnimationFunc function) override { _hideAnimationFunc = std::move(function); }
    /// A template keeps no record of running tweens.
    bool isAnimating() const override { return false; }
    bool startShowAnimation() override;
    double startHideAnimation() override;

    void dispose() override;

protected:
    /// The steps of `clone` that a subclass overrides: a blank template of its class, and then its settings.
    virtual std::shared_ptr<BaseTemplate> createBlank(platform::Object* target, GUIDesigner designer) const;
    virtual void copySettingsTo(BaseTemplate& copy) const;

    void initialize() override;
    virtual void buildStructure();
    void draw() override;
    virtual void resizeForegroundSkin();
    virtual void resizeBackgroundSkin();
    void onAddedToStage() override;
    void onRemovedFromStage() override;

private:
    platform::Ref<platform::Object> _target;
    GUIDesigner _designer;
    std::shared_ptr<platform::AnimationClock> _juggler;
    std::vector<std::shared_ptr<TweenInfoSet>> _tweenInfoSets;
    ShowAnimationFunc _showAnimationFunc;
    HideAnimationFunc _hideAnimationFunc;
    GroupHighlighter _highlighters;
    bool _hasRegions = false;
};

} // namespace morvik
