#pragma once

#include "morvik/display/responses/settings/BaseSettingResponseBox.h"

namespace quorvane {

/// The settings: one box for the whole run, which the title screen and the pause box both open.
class OptionResponseBox : public morvik::BaseSettingResponseBox {
public:
    /// The embedded sound with which the sliders preview their volume.
    static constexpr std::string_view SOUND_FEEDBACK = "sounds/preview.ogg";

    /// Adds a row that sets up a game pad, and lets the list scroll.
    static inline platform::Global<bool> isWeb;

    /// Made on the global prototype when there is none yet.
    static OptionResponseBox& CurrentBox();

    /// The volumes must have been applied, so that their records exist. A second box is an error.
    explicit OptionResponseBox(const morvik::DefaultTemplatePtr& prototype = nullptr,
                               const morvik::OptionalDesigner& designer = {});

protected:
    void onCreated() override;

private:
    static inline platform::Global<std::shared_ptr<OptionResponseBox>> _current;
};

} // namespace quorvane
