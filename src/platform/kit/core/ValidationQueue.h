#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace platform {

class Control;
class DisplayEngine;

/// The invalid controls of the stage, which it validates just before the engine draws.
class ValidationQueue : public virtual Object {
public:
    static void add(Control& control);

private:
    void validateAll();

    Ref<DisplayEngine> _engine;
    std::vector<Ref<Control>> _controls;
};

} // namespace platform
