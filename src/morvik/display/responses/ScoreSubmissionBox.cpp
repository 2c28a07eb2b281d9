/*
 * Asks for a name below a list of scores. `InputBox` supplies the text input, its responses and
 * the message; this class adds the list and overrides `layOutContent`, which the base calls when
 * the template is initialised, to make room for both. The rows stay plain maps, and the renderer's
 * functions turn them into labels.
 */
#include "morvik/display/responses/ScoreSubmissionBox.h"

#include "morvik/display/theme/ThemeSettings.h"

namespace morvik {

// The default message is settled here, so the fallback of `InputBox` does not come into play. No
// paste button is requested, so `layOutContent` has none to place.
ScoreSubmissionBox::ScoreSubmissionBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer,
                                       std::string_view title, platform::Value::List scoreData,
                                       std::string_view defaultMessage, std::string_view confirmButtonLabel,
                                       std::string_view cancelButtonLabel)
    : InputBox(prototype, designer, title, textOr(defaultMessage, "Enter Your Name"), confirmButtonLabel,
               cancelButtonLabel),
      _list(platform::create<platform::List>()) {
    _list->setDataProvider(platform::create<platform::ListCollection>(std::move(scoreData)));
    _list->setItemRendererFactory(defaultItemRendererFactory);
}

std::shared_ptr<platform::ItemRenderer> ScoreSubmissionBox::defaultItemRendererFactory() {
    auto renderer = platform::create<platform::ListItemRenderer>();
    renderer->addStyleName(ThemeSettings::TRANSPARENT_SKIN);
    renderer->labelFunction = defaultLeaderboardLabelFunction;
    renderer->accessoryLabelFunction = [](const platform::Value& row) {
        return platform::defaultItemLabel(row["score"]);
    };
    return renderer;
}

std::string ScoreSubmissionBox::defaultLeaderboardLabelFunction(const platform::Value& item) {
    const std::string name = platform::defaultItemLabel(item["name"]);
    // The rank is tested as a boolean: rank 3 with the name "Ann" gives "3. Ann", and a rank that
    // converts to false gives "Ann".
    return item["rank"].toBool() ? item["rank"].toText() + ". " + name : name;
}

void ScoreSubmissionBox::layOutContent() {
    designer().splitVertical(Highlight::CONTENT, 4, SHARED_SIZE, getTemplate().contentGap(), Highlight::CONTENT);
    // The list reaches from the first part to the third, and the input gets the fourth.
    addChildWithResize(_list, {"CONTENT_0", "CONTENT_2"});
    addChildWithResize(platform::shared(&textInput()), "CONTENT_3");
}

} // namespace morvik
