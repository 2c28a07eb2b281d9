#pragma once

#include "morvik/data/responses/ResponseData.h"
#include "morvik/display/theme/templates/BaseTemplate.h"
#include "platform/core/Callback.h"
#include "platform/core/Global.h"
#include "platform/kit/core/StyleProvider.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {
class Button;
}

namespace morvik {

class DefaultTemplate;
using DefaultTemplatePtr = std::shared_ptr<DefaultTemplate>;

/// One place in the row of response buttons: empty, the description of a button, or a ready control.
using Response = std::variant<std::nullptr_t, std::shared_ptr<IResponseData>, platform::DisplayObjectPtr>;
using Responses = std::vector<Response>;

enum class ResponseType {
    Top,
    Bottom,
    /// Reserved: it has no layout, so a template that has it fails to initialise.
    Console,
};

/// Changes to the row of response buttons. What is left out stays as it is.
struct ResponseLayout {
    /// Of the strip. Not-a-number, 0 or less makes it half of the template.
    std::optional<double> buttonHeight;
    /// Not-a-number shares the room, here and for the gap.
    std::optional<double> buttonWidth;
    std::optional<double> gap;
    /// Insets of the buttons within the strip; `Resize()` takes them away.
    std::optional<Resize> resize;
    std::optional<bool> useRatio;
    std::optional<ResponseType> responseType;
};

/// The template of all screens and boxes: a title strip, a strip of response buttons, and "CONTENT" between
/// them. Settings made after it has initialised have no effect.
class DefaultTemplate : public BaseTemplate {
public:
    using TitleFactory = platform::Callback<platform::DisplayObjectPtr(DefaultTemplate&)>;

    /// What a screen or a box clones when it is given no prototype. It must hold no responses.
    static inline platform::Global<DefaultTemplatePtr> PROTOTYPE;
    static inline platform::Global<platform::StyleProvider<DefaultTemplate>> globalStyleProvider;

    /// `prototype`, or else `PROTOTYPE`; an error when there is neither.
    static DefaultTemplate& prototypeOr(const DefaultTemplatePtr& prototype);

    using BaseTemplate::BaseTemplate;

    DefaultTemplatePtr clone(platform::Object* target = nullptr, const OptionalDesigner& designer = {}) const;

    // Each stores only what it is given. There is a title strip when there is a title and a height above 0.
    DefaultTemplate& setTitle(std::string_view title);
    DefaultTemplate& setTitle(std::string_view title, double height);
    DefaultTemplate& setTitle(std::string_view title, double height, const Resize& resize);
    DefaultTemplate& setTitle(std::string_view title, double height, const Resize& resize, TitleFactory factory);

    /// The first response is the left one, and the last of two or more is the right one.
    DefaultTemplate& setResponseArea(Responses responses, const ResponseLayout& layout = {});
    /// Keeps the responses, or their absence.
    DefaultTemplate& setResponseArea(std::nullopt_t, const ResponseLayout& layout);

    DefaultTemplate& setContentResize(const Resize& resize);
    DefaultTemplate& setContentResize(const Resize& resize, double gap);

    static std::shared_ptr<IResponseData> getResponseData(platform::TexturePtr texture = nullptr,
                                                          std::string_view label = {}, std::string_view style = {},
                                                          TriggeredFunc triggeredFunc = {});
    std::shared_ptr<platform::Button> getResponseControl(platform::TexturePtr texture = nullptr,
                                                         std::string_view label = {}, std::string_view style = {},
                                                         TriggeredFunc triggeredFunc = {}) const;

    const std::string& title() const { return _title.text; }
    /// None until responses are set. Initialising replaces each description by its button.
    const Responses* respArr() const { return _responses.get(); }
    ResponseType responseType() const { return _area.type; }
    void setResponseType(ResponseType type) { _area.type = type; }
    /// For the owner's own splits of "CONTENT".
    double contentGap() const { return _contentGap; }

    // None before the template initialises.
    platform::DisplayObject* txtTitle() const { return _txtTitle.get(); }
    platform::Button* respLeft() const { return _respLeft.get(); }
    /// None also when the last response is no button.
    platform::Button* respRight() const { return _respRight.get(); }

    /// The owner's note of whether the right response closed it.
    bool isRespRightTriggered() const { return _isRespRightTriggered; }
    void setRespRightTriggered(bool isTriggered) { _isRespRightTriggered = isTriggered; }

    void dispose() override;

protected:
    const platform::StyleProviderBase* defaultStyleProvider() const override { return &*globalStyleProvider; }
    std::shared_ptr<BaseTemplate> createBlank(platform::Object* target, GUIDesigner designer) const override;
    void copySettingsTo(BaseTemplate& copy) const override;
    void initialize() override;
    void buildStructure() override;

    virtual std::shared_ptr<platform::Button> responseDataToDisplayObject(const IResponseData& response) const;
    virtual platform::DisplayObjectPtr defaultTitleFactory(DefaultTemplate& owner) const;

private:
    struct Title {
        std::string text;
        double height = platform::NOT_A_NUMBER;
        Resize resize;
        TitleFactory factory;
    };

    struct ResponseArea {
        double buttonHeight = platform::NOT_A_NUMBER;
        double buttonWidth = platform::NOT_A_NUMBER;
        double gap = platform::NOT_A_NUMBER;
        Resize resize;
        bool useRatio = false;
        ResponseType type = ResponseType::Bottom;
    };

    bool hasTitleStrip() const { return !_title.text.empty() && platform::isGiven(_title.height); }
    std::unique_ptr<IHighlighter> responseHighlighter() const;
    void placeResponses();
    platform::DisplayObjectPtr controlOf(Response& response) const;

    Title _title;
    std::shared_ptr<Responses> _responses; // shared with clones
    ResponseArea _area;
    Resize _contentResize;
    double _contentGap = 0;
    platform::DisplayObjectPtr _txtTitle;
    std::shared_ptr<platform::Button> _respLeft;
    std::shared_ptr<platform::Button> _respRight;
    bool _isRespRightTriggered = false;
};

} // namespace morvik
