/*
 * Arranges a screen or box as a title strip, a row of responses and a content area. The chainable
 * setters only store values; at initialisation buildStructure turns these into highlighters, and
 * the title and the responses are then placed in the resulting regions. Settings must therefore be
 * complete before the template initialises, as a later call does not rearrange it. Cloning carries
 * the settings over, so one configured prototype can serve many screens.
 */
#include "morvik/display/theme/templates/DefaultTemplate.h"

#include "morvik/display/GUIUtil.h"
#include "morvik/display/managers/fonts/FontsManager.h"

namespace morvik {
namespace {

// Turns zero, a negative height or not-a-number into not-a-number, the mark for a height that was
// not given. So 40 stays 40, while 0 and -5 both count as unset.
double stripHeight(double height) {
    return height > 0 ? height : platform::NOT_A_NUMBER;
}

} // namespace

// A prototype passed in wins over the shared one, and having neither is an error. The result
// refers to an object owned by the chosen pointer, so it must not outlive that owner.
DefaultTemplate& DefaultTemplate::prototypeOr(const DefaultTemplatePtr& prototype) {
    const DefaultTemplatePtr& chosen = prototype ? prototype : *PROTOTYPE;
    if (!chosen) {
        throw platform::Error("Declare template prototype needed.");
    }
    return *chosen;
}

// The cast succeeds because createBlank makes a DefaultTemplate. An override in a subclass has to
// return a class derived from it, or callers receive null.
DefaultTemplatePtr DefaultTemplate::clone(platform::Object* target, const OptionalDesigner& designer) const {
    return std::dynamic_pointer_cast<DefaultTemplate>(BaseTemplate::clone(target, designer));
}

std::shared_ptr<BaseTemplate> DefaultTemplate::createBlank(platform::Object* target, GUIDesigner designer) const {
    return platform::create<DefaultTemplate>(target, std::move(designer));
}

void DefaultTemplate::copySettingsTo(BaseTemplate& copy) const {
    BaseTemplate::copySettingsTo(copy);
    auto* twin = dynamic_cast<DefaultTemplate*>(&copy);
    // Guards against an override of createBlank that returns an unrelated class, whose settings
    // could not be filled in.
    if (!twin) {
        throw platform::Error();
    }
    // The title factory travels along with the text. This works because it receives the owning
    // template as an argument when called, so it builds the title for the copy.
    twin->_title = _title;
    twin->_responses = _responses;
    twin->_area = _area;
    twin->setContentResize(_contentResize, _contentGap);
}

// The longer overloads each store one more argument and pass the rest down to this one. What a
// call leaves out keeps its earlier value: setTitle("A", 40) followed by setTitle("B") still has a
// height of 40.
DefaultTemplate& DefaultTemplate::setTitle(std::string_view title) {
    _title.text = title;
    return *this;
}

DefaultTemplate& DefaultTemplate::setTitle(std::string_view title, double height) {
    _title.height = stripHeight(height);
    return setTitle(title);
}

DefaultTemplate& DefaultTemplate::setTitle(std::string_view title, double height, const Resize& resize) {
    _title.resize = resize;
    return setTitle(title, height);
}

DefaultTemplate& DefaultTemplate::setTitle(std::string_view title, double height, const Resize& resize,
                                           TitleFactory factory) {
    _title.factory = std::move(factory);
    return setTitle(title, height, resize);
}

DefaultTemplate& DefaultTemplate::setResponseArea(Responses responses, const ResponseLayout& layout) {
    // Creates a new list instead of refilling the old one, because placeResponses may be walking
    // the old list when a handler calls this.
    _responses = std::make_shared<Responses>(std::move(responses));
    return setResponseArea(std::nullopt, layout);
}

// Updates the layout and leaves the responses alone. Fields absent from the layout keep their
// stored values, so passing only a gap of 10 changes nothing else. A button height of 0 clears the
// stored height.
DefaultTemplate& DefaultTemplate::setResponseArea(std::nullopt_t, const ResponseLayout& layout) {
    _area.buttonHeight = stripHeight(layout.buttonHeight.value_or(_area.buttonHeight));
    _area.buttonWidth = layout.buttonWidth.value_or(_area.buttonWidth);
    _area.gap = layout.gap.value_or(_area.gap);
    _area.resize = layout.resize.value_or(_area.resize);
    _area.useRatio = layout.useRatio.value_or(_area.useRatio);
    _area.type = layout.responseType.value_or(_area.type);
    return *this;
}

DefaultTemplate& DefaultTemplate::setContentResize(const Resize& resize) {
    _contentResize = resize;
    return *this;
}

DefaultTemplate& DefaultTemplate::setContentResize(const Resize& resize, double gap) {
    _contentGap = gap;
    return setContentResize(resize);
}

std::shared_ptr<IResponseData> DefaultTemplate::getResponseData(platform::TexturePtr texture, std::string_view label,
                                                                std::string_view style, TriggeredFunc triggeredFunc) {
    return platform::create<ResponseData>(std::move(texture), label, style, std::move(triggeredFunc));
}

// Takes the same route as data in the response list, so a button made here is built just like one
// that the template places itself.
std::shared_ptr<platform::Button> DefaultTemplate::getResponseControl(platform::TexturePtr texture,
                                                                      std::string_view label, std::string_view style,
                                                                      TriggeredFunc triggeredFunc) const {
    return responseDataToDisplayObject(*getResponseData(std::move(texture), label, style, std::move(triggeredFunc)));
}

void DefaultTemplate::dispose() {
    BaseTemplate::dispose();
    _title.factory = nullptr;
    _responses = nullptr;
    _txtTitle = nullptr;
    _respLeft = nullptr;
    _respRight = nullptr;
}

void DefaultTemplate::initialize() {
    // Must come first: the base method calls buildStructure, and the regions used below do not
    // exist before that.
    BaseTemplate::initialize();
    if (hasTitleStrip()) {
        _txtTitle = _title.factory ? _title.factory(*this) : defaultTitleFactory(*this);
        addChildWithResize(_txtTitle, Highlight::TITLE);
    }
    if (_responses) {
        placeResponses();
    }
}

// Translates the stored settings into highlighters. The content highlighter is added after the
// title and response strips, and a strip that is not wanted adds none.
void DefaultTemplate::buildStructure() {
    // Negative insets enlarge an area: a left padding of 10 becomes an inset of -10, which moves
    // the foreground's left edge 10 outwards.
    const Insets grownByPaddings{-leftPadding(), -topPadding(), -rightPadding(), -bottomPadding()};
    addHighlighter(std::make_unique<ScreenHighlighter>(Highlight::BACKGROUND));
    addHighlighter(std::make_unique<AreaHighlighter>(Highlight::FOREGROUND, grownByPaddings));
    if (hasTitleStrip()) {
        addHighlighter(std::make_unique<TopDockHighlighter>(_title.height, Highlight::TITLE, _title.resize));
    }
    if (_responses) {
        addHighlighter(responseHighlighter());
    }
    addHighlighter(std::make_unique<ContentHighlighter>(Highlight::CONTENT, _contentResize));
    // Comes last because the base method applies the highlighters collected so far; one added
    // after it would create no region.
    BaseTemplate::buildStructure();
}

// Only the bottom and top positions are supported, and any other type raises an error during
// initialisation.
std::unique_ptr<IHighlighter> DefaultTemplate::responseHighlighter() const {
    if (_area.type == ResponseType::Bottom) {
        return std::make_unique<BottomDockHighlighter>(_area.buttonHeight, Highlight::RESPONSE_AREA);
    }
    if (_area.type == ResponseType::Top) {
        // Moves the responses down by the title's height, so a title of 40 gives an offset of 40.
        // An unset height counts as 0 and leaves them at the top.
        const Insets belowTitle = GUIDesigner::getResizeWithOffset(0, platform::givenOr(_title.height, 0));
        return std::make_unique<TopDockHighlighter>(_area.buttonHeight, Highlight::RESPONSE_AREA, belowTitle);
    }
    throw platform::Error();
}

// Splits the response area into one numbered region per entry and fills these from the highest
// index down. With three responses the suffixes are _0, _1 and _2, and the children are added as
// 2, 1, 0.
void DefaultTemplate::placeResponses() {
    // Held, because a response's handler may give the template other responses as it arrives.
    const std::shared_ptr<Responses> held = _responses;
    Responses& responses = *held;
    designer().splitHorizontal(Highlight::RESPONSE_AREA, static_cast<int>(responses.size()), _area.buttonWidth,
                               _area.gap, Highlight::RESPONSE_AREA, _area.resize, _area.useRatio);

    // Last to first, so that the first lies on top where they overlap.
    for (std::size_t index = responses.size(); index-- > 0;) {
        const platform::DisplayObjectPtr control = controlOf(responses[index]);
        // An empty entry is skipped, but the split has already counted it, so its place stays
        // blank and the others do not move up.
        if (!control) {
            continue;
        }
        addChildWithResize(control, std::string(Highlight::RESPONSE_AREA) + "_" + std::to_string(index));
        // The first branch also takes a lone response, which then counts as left and leaves the
        // right one unset. The first control must be a button, while a last control of another
        // class is shown but not recorded.
        if (index == 0) {
            _respLeft = std::dynamic_pointer_cast<platform::Button>(control);
            if (!_respLeft) {
                throw platform::Error("The first response must be a button.");
            }
        } else if (index == responses.size() - 1) {
            _respRight = std::dynamic_pointer_cast<platform::Button>(control);
        }
    }
}

// Converts response data to a button and writes it back into the entry, so a second call returns
// the same button. An entry whose pointer is null yields null.
platform::DisplayObjectPtr DefaultTemplate::controlOf(Response& response) const {
    if (const auto* data = std::get_if<std::shared_ptr<IResponseData>>(&response); data && *data) {
        response = responseDataToDisplayObject(**data);
    }
    // Looks the entry up afresh, because the assignment above may have changed which alternative
    // it holds.
    const auto* control = std::get_if<platform::DisplayObjectPtr>(&response);
    return control ? *control : nullptr;
}

std::shared_ptr<platform::Button> DefaultTemplate::responseDataToDisplayObject(const IResponseData& response) const {
    const platform::TexturePtr texture = response.texture();
    // A response without a texture gets a button with no icon, so a label alone is enough.
    return GUIUtil::createGUIButton(texture ? GUIUtil::createImage(texture, true) : nullptr, response.label(),
                                    response.style(), response.triggeredFunc());
}

// Used when no title factory was set. The text comes from the owner passed in, as it would for a
// custom factory.
platform::DisplayObjectPtr DefaultTemplate::defaultTitleFactory(DefaultTemplate& owner) const {
    return GUIUtil::createGUIRenderer(owner.title(), FontsManager::TITLE_TEXT_FORMAT);
}

} // namespace morvik
