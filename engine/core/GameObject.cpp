/*
 * Keeps the object tree and its activity consistent. Ownership sits in one list per object, a
 * parent's children_ or a scene's roots_, while parent_ and scene_ are plain back pointers that
 * detach and setParent update together with those lists. setActive and setParent both compare
 * activeInHierarchy before and after the change, and only a real difference travels down the tree,
 * where it wakes or disables components.
 */
#include "engine/core/GameObject.hpp"

#include <algorithm>

#include "engine/core/World.hpp"
#include "engine/log/Log.hpp"

namespace corvane {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

// Members would otherwise die in reverse order of declaration, components before children; the
// explicit clears turn that round.
GameObject::~GameObject() {
    // Children go first so that every life flag is cleared before its owner's memory is.
    children_.clear();
    components_.clear();
}

// Only a root holds scene_, so the climb ends there; a detached tree gives null.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

bool GameObject::liveAndActiveInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_ || g->destroying_) return false;
    return true;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

// Under an inactive parent only the flag changes: before and after are both false, so no component
// hears of it.
void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    bool before = activeInHierarchy();
    activeSelf_ = active;
    bool after = activeInHierarchy();
    if (before != after) changeActiveInHierarchy(after);
}

void GameObject::changeActiveInHierarchy(bool nowActive) {
    // A copy, since callbacks may add components and so reallocate components_.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (c->destroying_) continue;
        if (nowActive) {
            // While a batch is open, components not yet awoken are queued; those already awoken
            // wake at once.
            if (c->awoken_ || world_->batchDepth_ == 0)
                world_->wake(*c);
            else
                world_->batched_.push_back(c);
        } else {
            if (c->notifiedEnabled_) {
                // Cleared before the callback, so a nested deactivation cannot call onDisable
                // twice.
                c->notifiedEnabled_ = false;
                c->onDisable();
            }
            world_->stopRoutinesOf(*c);
        }
    }
    std::vector<GameObject*> kids = children();
    // A child switched off by itself was inactive already, and a callback may have moved one
    // elsewhere.
    for (GameObject* k : kids)
        if (k->activeSelf_ && k->parent_ == this) k->changeActiveInHierarchy(nowActive);
}

Component* GameObject::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    world_->componentAttached(*c);
    return c;
}

std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

// The caller receives ownership; dropping the result destroys the whole subtree.
std::unique_ptr<GameObject> GameObject::detach() {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
    // Moved out first, because erasing a filled entry would delete this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // Finding this object above the new parent means the move would close a cycle of ownership.
    for (GameObject* g = newParent; g; g = g->parent_) {
        if (g == this) {
            Log::error("setParent: {} cannot become a child of its own descendant", name_);
            return;
        }
    }
    // World values and the home scene are read through the old parent chain, so they must be taken
    // before detach cuts it.
    glm::vec3 pos = transform_.position();
    glm::quat rot = transform_.rotation();
    glm::vec3 scale = transform_.lossyScale();
    bool before = activeInHierarchy();
    Scene* home = scene();
    std::unique_ptr<GameObject> self = detach();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_ = home;
        home->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
        glm::vec3 parentScale = newParent ? newParent->transform_.lossyScale() : glm::vec3(1);
        // A world scale of 6 under a parent scale of 2 becomes 3 locally; under 0 it stays 6.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale(
            {safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y), safeDiv(scale.z, parentScale.z)});
    }
    bool after = activeInHierarchy();
    if (before != after) changeActiveInHierarchy(after);
}

int GameObject::siblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene()->roots_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::setSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene()->roots_;
    int current = siblingIndex();
    // The index is the final position, clamped to the list: in [A, B, C], moving A to 2 (or 9)
    // leaves [B, C] after the erase, then [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == index) return;
    std::unique_ptr<GameObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
}

void GameObject::setAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : scene()->roots_;
    setSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
    const GameObject* g = this;
    while (!path.empty() && g) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty segments are skipped, so "a//b" equals "a/b" and an empty path yields this object.
        if (head.empty()) continue;
        g = g->findChild(head);
    }
    return const_cast<GameObject*>(g);
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
    return p;
}

}  // namespace corvane
