// A loaded scene: a name and the root objects it owns.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace corvane {

class GameObject;
class World;

class Scene {
public:
    Scene(World& world, std::string name, int handle) : world_(world), name_(std::move(name)), handle_(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    World& world() const { return world_; }
    std::vector<GameObject*> rootObjects() const;
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    // GameObject edits roots_ directly when it detaches, reparents or reorders a root.
    friend class GameObject;
    friend class World;

    // Held by reference, so the world must outlive the scene.
    World& world_;
    std::string name_;
    int handle_;
    // The order is the roots' sibling order. An object listed here has no parent and its scene_
    // points back to this scene.
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace corvane
