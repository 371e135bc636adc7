// How a component names its authored fields. Scene and template loaders (and anything else that
// reads or writes components by field name) implement Reflector; a component lists its fields once
// in `reflect`. References to other objects are resolved after the whole tree exists.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.hpp"
#include "engine/core/Object.hpp"

namespace corvane {

class GameObject;

// What a reference field needs on the object it names: any object, or one carrying a component type.
struct ReferenceTarget {
    std::string_view componentType;             // empty: any object
    bool (*fits)(const GameObject&) = nullptr;  // none: any object
};

class Reflector {
public:
    virtual ~Reflector() = default;

    virtual void field(std::string_view name, bool& value) = 0;
    virtual void field(std::string_view name, int& value) = 0;
    virtual void field(std::string_view name, float& value) = 0;
    virtual void field(std::string_view name, double& value) = 0;
    virtual void field(std::string_view name, std::string& value) = 0;
    virtual void field(std::string_view name, glm::vec2& value) = 0;
    virtual void field(std::string_view name, glm::vec3& value) = 0;
    virtual void field(std::string_view name, glm::vec4& value) = 0;
    virtual void field(std::string_view name, Color& value) = 0;
    virtual void field(std::string_view name, std::vector<std::string>& value) = 0;
    virtual void field(std::string_view name, std::vector<float>& value) = 0;
    virtual void field(std::string_view name, std::vector<int>& value) = 0;
    // An enumeration authored by member name; `names[i]` is the name of value i.
    virtual void enumeration(std::string_view name, int& value, const std::vector<std::string_view>& names) = 0;
    // An object reference authored as a path; `assign` is called once the tree is complete
    // (with none when the field is null). A named object that does not fit `target` is an error.
    virtual void reference(std::string_view name, std::function<void(GameObject*)> assign, ReferenceTarget target) = 0;
    virtual void referenceList(std::string_view name, std::function<void(const std::vector<GameObject*>&)> assign,
                               ReferenceTarget target) = 0;

    template <class E>
    requires std::is_enum_v<E>
    void field(std::string_view name, E& value, const std::vector<std::string_view>& names) {
        int v = static_cast<int>(value);
        enumeration(name, v, names);
        value = static_cast<E>(v);
    }

    // A reference to an object, or to the component of type T on the referenced object.
    template <class T>
    void field(std::string_view name, Ref<T>& ref) {
        reference(
            name, [&ref](GameObject* go) { ref = resolve<T>(go); }, targetOf<T>());
    }
    template <class T>
    void field(std::string_view name, std::vector<Ref<T>>& refs) {
        referenceList(
            name,
            [&refs](const std::vector<GameObject*>& gos) {
                refs.clear();
                for (GameObject* go : gos) refs.push_back(resolve<T>(go));
            },
            targetOf<T>());
    }

private:
    template <class T>
    static T* resolve(GameObject* go);
    template <class T>
    static ReferenceTarget targetOf();
};

}  // namespace corvane

#include "engine/core/GameObject.hpp"

namespace corvane {
template <class T>
T* Reflector::resolve(GameObject* go) {
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
        return go;
    else
        return go->getComponent<T>();
}

template <class T>
ReferenceTarget Reflector::targetOf() {
    if constexpr (std::is_same_v<T, GameObject>) {
        return {};
    } else {
        std::string_view type;
        if constexpr (requires { T::kTypeName; }) type = T::kTypeName;
        return {type.empty() ? std::string_view("a component of the wanted type") : type,
                [](const GameObject& go) { return go.getComponent<T>() != nullptr; }};
    }
}
}  // namespace corvane
