// A node of the scene hierarchy: name, tag, layer, active flag, ordered children and components.
// A parent owns its children; a scene owns its root objects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

namespace corvane {

class Scene;
class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    World& world() const { return *world_; }
    Scene* scene() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);
    // Destruction was requested; the object still exists until the end of the frame.
    bool isDestroying() const { return destroying_; }
    // Active, and neither this object nor a parent is waiting to be destroyed.
    bool liveAndActiveInHierarchy() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    // Moves this object under `parent` (none: a root of its scene), as the last child. With
    // `keepWorld` the world position, rotation and scale stay as they were.
    void setParent(GameObject* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const { return children_.at(index).get(); }
    std::vector<GameObject*> children() const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }

    // The first direct child named `name`, active or not.
    GameObject* findChild(std::string_view name) const;
    // A descendant by path "a/b/c" from this object, active or not.
    GameObject* find(std::string_view path) const;
    // This object's path from its root, "Root/Child/Leaf".
    std::string path() const;

    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        return static_cast<T*>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* addComponent(std::unique_ptr<Component> component) { return attach(std::move(component)); }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (const auto& c : children_)
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Component;
    friend class Scene;

    GameObject(World& world, std::string name);
    Component* attach(std::unique_ptr<Component> component);
    void changeActiveInHierarchy(bool nowActive);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : getComponents<T>()) out.push_back(t);
        for (const auto& c : children_) c->collectInChildren(out, includeInactive);
    }
    std::unique_ptr<GameObject> detach();

    World* world_;
    Scene* scene_ = nullptr;  // for roots; children ask their root
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroying_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace corvane
