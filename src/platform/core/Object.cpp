/*
 * Decides when shared objects die: `release`, the deleter that `share` installs, marks an object
 * gone at once, but while a scope is open parks it in one program-wide list, which the outermost
 * scope empties.
 */
#include "platform/core/Object.h"

#include "platform/core/Error.h"

#include <vector>

namespace platform {

namespace {

int openReleaseScopes = 0;
std::vector<std::unique_ptr<Object>> releasedObjects;

} // namespace

Object::~Object() {
    // Plain members and locals never pass through `release`, so their lifelines learn of the end
    // here.
    if (_isAlive) {
        *_isAlive = false;
    }
}

Property Object::property(std::string_view /*name*/) {
    return {};
}

Property Object::requireProperty(std::string_view name) {
    const Property found = property(name);
    if (!found) {
        throw Error("The object has no property " + std::string(name) + ".");
    }
    return found;
}

std::shared_ptr<Object> Object::share(Object* object) {
    // Owned before `onCreated` runs, so that `shared(this)` works there and a throw releases the
    // object.
    std::shared_ptr<Object> owner(object, &Object::release);
    object->onCreated();
    return owner;
}

void Object::release(Object* object) {
    std::unique_ptr<Object> owned(object);
    if (object->_isAlive) {
        *object->_isAlive = false;
    }
    if (openReleaseScopes > 0) {
        releasedObjects.push_back(std::move(owned));
    }
}

ReleaseScope::ReleaseScope() {
    ++openReleaseScopes;
}

ReleaseScope::~ReleaseScope() {
    // The scope stays open meanwhile, so that what these objects own is freed by this loop and not by recursion.
    while (openReleaseScopes == 1 && !releasedObjects.empty()) {
        // Taken off the list before it dies, since its destructor may append more.
        const std::unique_ptr<Object> object = std::move(releasedObjects.back());
        releasedObjects.pop_back();
    }
    --openReleaseScopes;
}

Lifeline::Lifeline(const Object& object) {
    if (!object._isAlive) {
        object._isAlive = std::make_shared<bool>(true);
    }
    _isAlive = object._isAlive;
}

} // namespace platform
