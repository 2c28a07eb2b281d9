#include "platform/core/Global.h"

#include "platform/core/Object.h"

namespace platform {

namespace {

// A list through the globals themselves needs no initialisation, so they may be constructed in any order.
constinit GlobalBase* newestGlobal = nullptr;

} // namespace

GlobalBase::GlobalBase() : _next(newestGlobal) {
    newestGlobal = this;
}

GlobalBase::~GlobalBase() {
    GlobalBase** link = &newestGlobal;
    while (*link != this) {
        link = &(*link)->_next;
    }
    *link = _next;
}

void GlobalBase::resetAll() {
    const ReleaseScope scope;
    // Globals join and leave this chain only as they are made and destroyed, never in a reset.
    for (GlobalBase* global = newestGlobal; global; global = global->_next) {
        global->reset();
    }
}

} // namespace platform
