// The lazily found single instance of a component type (the fader, the audio manager). The cached
// instance is looked up again only once it has been destroyed.
#pragma once

#include <string>

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

namespace corvane {

template <class T>
class SingletonComponent : public Component {
public:
    // The instance, or none (after logging "<Type>is nothing") when no active one exists.
    static T* Instance() {
        if (T* cached = cache().get()) return cached;
        World* world = World::current();
        T* found = world ? world->findObjectOfType<T>() : nullptr;
        if (!found) {
            Log::error("{}is nothing", T::kTypeName);
            return nullptr;
        }
        cache() = found;
        return found;
    }

protected:
    static Ref<T>& cache() {
        static Ref<T> instance;
        return instance;
    }
};

}  // namespace corvane
