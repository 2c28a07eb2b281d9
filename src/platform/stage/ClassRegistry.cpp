/*
 * Keeps one table of factories by class name, filled by add and read by construct. The table is a
 * Global, so it is reset when the runtime ends and has to be filled again for another run.
 */
#include "platform/stage/ClassRegistry.h"

#include "platform/core/Error.h"
#include "platform/core/Global.h"

#include <map>

namespace platform {
namespace {

Global<std::map<std::string, ClassRegistry::Factory, std::less<>>> classFactories;

} // namespace

void ClassRegistry::add(std::string name, Factory factory) {
    classFactories->insert_or_assign(std::move(name), std::move(factory));
}

std::shared_ptr<Object> ClassRegistry::construct(std::string_view name, RootClip& rootClip) {
    const auto found = classFactories->find(name);
    if (found == classFactories->end()) {
        throw Error("No class is registered under the name \"" + std::string(name) + "\".");
    }
    return found->second(rootClip);
}

} // namespace platform
