#pragma once

#include "platform/stage/RootClip.h"

#include <memory>

namespace quorvane {

/// The root clip. It sets the stage up and starts the splash, which leads to the preloader, and that to the world.
class Main : public platform::RootClip {
protected:
    void onCreated() override;
    virtual std::shared_ptr<platform::Object> loadMain();

private:
    std::shared_ptr<platform::Object> _main;
};

} // namespace quorvane
