#pragma once

#include "morvik/display/responses/InputBox.h"
#include "platform/kit/list/List.h"

namespace morvik {

/// Asks for a name, under a list of scores.
class ScoreSubmissionBox : public InputBox {
public:
    /// Each row of `scoreData` is a map with the entries "rank", "name" and "score".
    ScoreSubmissionBox(const DefaultTemplatePtr& prototype, const OptionalDesigner& designer, std::string_view title,
                       platform::Value::List scoreData, std::string_view defaultMessage = {},
                       std::string_view confirmButtonLabel = {}, std::string_view cancelButtonLabel = {});

    /// What the input holds now, also after a cancel.
    const std::string& submitName() const { return textInput().text(); }
    platform::List& list() const { return *_list; }

    static std::shared_ptr<platform::ItemRenderer> defaultItemRendererFactory();
    /// "3. Name", or the name alone for a row without a rank.
    static std::string defaultLeaderboardLabelFunction(const platform::Value& item);

protected:
    void layOutContent() override;

private:
    std::shared_ptr<platform::List> _list;
};

} // namespace morvik
