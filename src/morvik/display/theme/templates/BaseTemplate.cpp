/*
 * Runs a template from construction to disposal. Highlighters are collected first and applied to
 * the designer at initialisation, which creates the regions that skins and children are fitted to.
 * Until then the skin setters only store their skin; afterwards a skin is fitted when it is set
 * and again on every draw. Tween sets are queued in the same way and started together by a
 * replaceable show or hide function. The animation clock is created on first use and follows the
 * template on and off the stage.
 */
#include "morvik/display/theme/templates/BaseTemplate.h"

#include "morvik/display/animation/TweenInfoSet.h"
#include "platform/core/LiveList.h"

#include <algorithm>

namespace morvik {

// Both default animation functions are bound to this very object. That is why copySettingsTo
// leaves them out: a copied function would start the tween sets of the original.
BaseTemplate::BaseTemplate(platform::Object* target, GUIDesigner designer)
    : _target(target), _designer(std::move(designer)),
      _showAnimationFunc(platform::guarded(this, &BaseTemplate::defaultShowAnimationFunc)),
      _hideAnimationFunc(platform::guarded(this, &BaseTemplate::defaultHideAnimationFunc)) {}

std::shared_ptr<BaseTemplate> BaseTemplate::clone(platform::Object* target, const OptionalDesigner& designer) const {
    auto copy = createBlank(target, designer ? *designer : _designer.clone());
    copySettingsTo(*copy);
    return copy;
}

// A subclass must override this, or cloning it would yield a plain BaseTemplate.
std::shared_ptr<BaseTemplate> BaseTemplate::createBlank(platform::Object* target, GUIDesigner designer) const {
    return platform::create<BaseTemplate>(target, std::move(designer));
}

void BaseTemplate::copySettingsTo(BaseTemplate& copy) const {
    copy.setTopPadding(topPadding());
    copy.setLeftPadding(leftPadding());
    copy.setBottomPadding(bottomPadding());
    copy.setRightPadding(rightPadding());
}

platform::AnimationClock& BaseTemplate::juggler() {
    if (!_juggler) {
        _juggler = platform::create<platform::AnimationClock>();
        // If the template is already on stage, onAddedToStage has run without a clock to attach,
        // so the new clock is attached here.
        if (stage()) {
            platform::mainClock().attach(*_juggler);
        }
    }
    return *_juggler;
}

void BaseTemplate::addHighlighter(std::unique_ptr<IHighlighter> highlighter) {
    _highlighters.addItem(std::move(highlighter));
}

// With names given, the child is fitted to its region before it is added, so the region must
// already exist. Without names it is added with the bounds it has.
platform::DisplayObjectPtr BaseTemplate::addChildWithResize(platform::DisplayObjectPtr child, const RegionNames& names,
                                                            const Resize& resize) {
    if (names.isGiven()) {
        _designer.getRect(names, resize, *child);
    }
    return addChild(std::move(child));
}

void BaseTemplate::setBackgroundSkin(platform::DisplayObjectPtr skin) {
    BaseSheet::setBackgroundSkin(std::move(skin));
    resizeBackgroundSkin();
}

void BaseTemplate::setForegroundSkin(platform::DisplayObjectPtr skin) {
    BaseSheet::setForegroundSkin(std::move(skin));
    resizeForegroundSkin();
}

void BaseTemplate::pushTweenInfoSet(std::shared_ptr<TweenInfoSet> tweenInfoSet) {
    _tweenInfoSets.push_back(std::move(tweenInfoSet));
}

void BaseTemplate::defaultShowAnimationFunc(platform::DisplayObject& /*object*/) {
    // A batch sets its targets' first values at once, and their handlers may push more sets: they wait.
    platform::walk(_tweenInfoSets, [](const std::shared_ptr<TweenInfoSet>& set) { set->applyStartBatch(); });
}

// The batches run side by side, so the result is the maximum and not the sum: 0.3 and 0.5 seconds
// give 0.5. With no tween sets it is 0.
double BaseTemplate::defaultHideAnimationFunc(platform::DisplayObject& /*object*/) {
    double longest = 0;
    platform::walk(_tweenInfoSets, [&longest](const std::shared_ptr<TweenInfoSet>& set) {
        longest = std::max(longest, set->applyEndBatch());
    });
    return longest;
}

bool BaseTemplate::startShowAnimation() {
    if (!_showAnimationFunc) {
        return false;
    }
    // Forces initialisation first, so that the regions and the children placed at that stage exist
    // before the tweens start.
    if (!isCreated()) {
        validate();
    }
    _showAnimationFunc(*this);
    return true;
}

// Returns 0 when there is nothing to wait for: no hide function, or a template that has no parent.
double BaseTemplate::startHideAnimation() {
    return _hideAnimationFunc && parent() ? _hideAnimationFunc(*this) : 0;
}

void BaseTemplate::dispose() {
    BaseSheet::dispose();
    _designer = GUIDesigner();
    // The designer has just been replaced by an empty one, so the flag is lowered to keep later
    // resizing from asking it for regions.
    _hasRegions = false;
    _showAnimationFunc = nullptr;
    _hideAnimationFunc = nullptr;
    _highlighters = GroupHighlighter();
}

void BaseTemplate::initialize() {
    BaseSheet::initialize();
    buildStructure();
    // Raised only after buildStructure, because a skin set earlier would look up a region that
    // does not exist yet. Such a skin is fitted by the next draw.
    _hasRegions = true;
}

void BaseTemplate::buildStructure() {
    _highlighters.buildTo(_designer);
}

void BaseTemplate::draw() {
    BaseSheet::draw();
    resizeForegroundSkin();
    resizeBackgroundSkin();
}

void BaseTemplate::resizeForegroundSkin() {
    if (_hasRegions && foregroundSkin()) {
        _designer.getRect(Highlight::FOREGROUND, {}, *foregroundSkin());
    }
}

void BaseTemplate::resizeBackgroundSkin() {
    if (_hasRegions && backgroundSkin()) {
        _designer.getRect(Highlight::BACKGROUND, {}, *backgroundSkin());
    }
}

void BaseTemplate::onAddedToStage() {
    BaseSheet::onAddedToStage();
    if (_juggler) {
        platform::mainClock().attach(*_juggler);
    }
}

// Detaches the clock but keeps it, so the same clock is attached again when the template returns
// to the stage.
void BaseTemplate::onRemovedFromStage() {
    BaseSheet::onRemovedFromStage();
    if (_juggler) {
        platform::mainClock().remove(_juggler.get());
    }
}

} // namespace morvik
