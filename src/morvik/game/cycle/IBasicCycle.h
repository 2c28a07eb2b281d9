/*
 * Joins the ticking and reuse contracts into one base interface.
 */
#pragma once

#include "morvik/game/cycle/ICycle.h"
#include "morvik/game/cycle/IRecycle.h"

namespace morvik {

class IBasicCycle : public virtual ICycle, public virtual IRecycle {};

} // namespace morvik
