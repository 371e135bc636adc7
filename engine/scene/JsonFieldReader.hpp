// Reads a component's authored fields from its JSON object in a scene or template file, through
// the component's `reflect`. It records the first problem (wrong type, bad enum name) instead of
// stopping the component's code, which keys no field asked for, and the references to resolve
// once the whole tree exists. Field formats:
//   bool, int (integral number), float/double (number), string
//   vec2/vec3/vec4: [x, y(, z(, w))]      Color: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1
//   string/float/int lists: arrays        enum: the member's name
//   reference: a path string or null      reference list: an array of paths (or nulls)
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflector.hpp"
#include "engine/resources/JsonValue.hpp"

namespace corvane {

class JsonFieldReader final : public Reflector {
public:
    // Problems and references point at the authored value, which knows where it is written.
    struct Problem {
        const JsonValue* value;
        std::string field;
        std::string expected;  // "expected a number, found \"fast\""
    };
    // One authored reference: the paths to resolve (none for null), then the objects to assign.
    struct Reference {
        const JsonValue* value;  // a path string, or the array of them
        std::string field;
        bool list = false;
        std::vector<std::optional<std::string>> paths;
        std::function<void(GameObject*)> assignOne;                       // a single reference
        std::function<void(const std::vector<GameObject*>&)> assignList;  // a list of them
        ReferenceTarget target;                                           // what the objects must carry

        void assign(const std::vector<GameObject*>& objects) const {
            if (list)
                assignList(objects);
            else
                assignOne(objects.front());
        }
        // The authored value of path `index`.
        const JsonValue& valueOf(std::size_t index) const { return list ? (*value)[index] : *value; }
    };

    // `fields` is the component's JSON object; `reserved` keys belong to the loader.
    JsonFieldReader(const JsonValue& fields, std::vector<std::string_view> reserved);

    void field(std::string_view name, bool& value) override;
    void field(std::string_view name, int& value) override;
    void field(std::string_view name, float& value) override;
    void field(std::string_view name, double& value) override;
    void field(std::string_view name, std::string& value) override;
    void field(std::string_view name, glm::vec2& value) override;
    void field(std::string_view name, glm::vec3& value) override;
    void field(std::string_view name, glm::vec4& value) override;
    void field(std::string_view name, Color& value) override;
    void field(std::string_view name, std::vector<std::string>& value) override;
    void field(std::string_view name, std::vector<float>& value) override;
    void field(std::string_view name, std::vector<int>& value) override;
    void enumeration(std::string_view name, int& value, const std::vector<std::string_view>& names) override;
    void reference(std::string_view name, std::function<void(GameObject*)> assign, ReferenceTarget target) override;
    void referenceList(std::string_view name, std::function<void(const std::vector<GameObject*>&)> assign,
                       ReferenceTarget target) override;
    using Reflector::field;

    const std::optional<Problem>& problem() const { return problem_; }
    std::vector<Reference>& references() { return references_; }
    // Keys of the object that are neither reserved nor a field the component asked for.
    std::vector<std::string> unreadKeys() const;
    // The fields the component asked for, in order (for "unknown field" messages).
    const std::vector<std::string>& fieldNames() const { return asked_; }

private:
    // The value authored for `name`, or none when it is absent or an earlier field failed.
    const JsonValue* take(std::string_view name);
    void fail(std::string_view name, const JsonValue& value, std::string_view expected);

    const JsonValue& fields_;
    std::vector<std::string_view> reserved_;
    std::vector<std::string> asked_;
    std::optional<Problem> problem_;
    std::vector<Reference> references_;
};

}  // namespace corvane
