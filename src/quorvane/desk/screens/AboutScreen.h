#pragma once

#include "morvik/display/screens/InBetweenScreen.h"

#include <vector>

namespace morvik {
class SimpleBox;
}

namespace quorvane {

/// Leads to the licence, the troubleshooting answers, the credits and the contact form. The world wires "Back".
class AboutScreen : public morvik::InBetweenScreen {
public:
    /// With `isWeb`, a link to the home page stands in for the licence and the troubleshooting.
    explicit AboutScreen(std::string_view name, std::string_view title = {},
                         const morvik::DefaultTemplatePtr& prototype = nullptr,
                         const morvik::OptionalDesigner& designer = {}, bool isWeb = false,
                         morvik::ITransitionListener* listener = nullptr);

    void templateInitializeHandler() override;

protected:
    void initialize() override;
    void draw() override;

    virtual void reportHandler();
    virtual void openEULAHandler();
    virtual void openTroubleShootingHandler();
    virtual void openCreditsHandler();
    virtual void followUsHandler();

private:
    using Buttons = std::vector<std::shared_ptr<platform::Button>>;

    Buttons createTopicButtons();
    void animateInTurn(const Buttons& buttons);

    bool _isWeb;
    std::shared_ptr<morvik::SimpleBox> _popUpEULA;
    std::shared_ptr<morvik::SimpleBox> _boxTroubleshooting;
    std::shared_ptr<morvik::SimpleBox> _popUpCredits;
};

} // namespace quorvane
