#pragma once

#include "morvik/game/cycle/IRegistry.h"
#include "morvik/game/objects/IGameObject.h"

#include <memory>

namespace morvik {

class IGameObjectRegistry : public virtual IRegistry {
public:
    template <class T>
    std::shared_ptr<T> addGameObject(std::shared_ptr<T> object) {
        registerGameObject(object);
        return object;
    }

    /// Hands the object to its bin or pool.
    virtual GameObjectPtr removeGameObject(IGameObject& object) = 0;
    /// Moves the object to another registry.
    virtual GameObjectPtr redirectGameObject(IGameObject& object, IGameObjectRegistry& registerTo) = 0;

protected:
    virtual void registerGameObject(GameObjectPtr object) = 0;
};

} // namespace morvik
