// Scenes and object templates authored as JSON (comments allowed) under the content root:
// content/Scenes/<Name>.json and content/Templates/<...>.json.
//
// A scene file is  { "objects": [ <object>, ... ] }  and a template file is one <object>:
//   { "name": "Panel",                        required
//     "tag": "UI", "layer": 5, "active": true, optional (Untagged, 0, true)
//     "transform": { "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z] },
//     "components": [ { "type": "Text", "enabled": true, <field>: <value>, ... } ],
//     "children": [ <object>, ... ] }
// or an instance of a template, with overrides:
//   { "template": "Templates/Balloon", "name": ..., "tag": ..., "layer": ..., "active": ...,
//     "transform": { only the members given replace the template's } }
// Component fields are those the component's `reflect` lists (formats in JsonFieldReader.hpp).
//
// References are paths from the top-level objects of the file that holds them: in a scene,
// "Canvas/Panel/Text" starts at the root named Canvas; in a template, the first segment is the
// template's root ("Balloon/Bubble"), whatever name an instance gives it. A scene reaches into a
// template instance through the name it gave the instance ("Canvas/LeftBalloon/Bubble").
//
// Objects nest at most kMaxObjectDepth levels, a template instance and its template's root each
// counting as one, so that no file or chain of templates can take the loader's stack.
//
// Loading creates every object inside a World batch, sets every field, resolves references once
// the whole tree exists, then closes the batch, so awake/onEnable see complete objects. Anything
// wrong (malformed JSON, unknown key, component type or field, wrong value type, a reference or
// template that does not exist) fails the whole load with one logged error that names the file,
// line and column, the object, the field and what was expected; nothing of it stays behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/World.hpp"
#include "engine/resources/Resources.hpp"

namespace corvane {

inline constexpr int kMaxObjectDepth = 100;

// Fills `scene` from content/Scenes/<name>.json; false after logging why.
bool buildSceneFromContent(World& world, Scene& scene, std::string_view name,
                           const Resources& resources = Resources::instance());

// Makes `world` load scenes by name from content/Scenes.
void installSceneSource(World& world, const Resources& resources = Resources::instance());

// A new instance of the template at `templatePath` ("Templates/Balloon"), the last child of `parent`
// or a root of the active scene; none after logging why.
GameObject* instantiate(World& world, std::string_view templatePath, GameObject* parent = nullptr,
                        const Resources& resources = Resources::instance());

// Reads the scene or template at `path` ("Scenes/TitleScene", "Templates/Balloon") exactly as loading
// it would, with every template it uses, and keeps nothing: what was built is gone before any of it
// wakes. The error a load would log, or none. For content checks.
std::optional<std::string> checkSceneFile(std::string_view path, const Resources& resources = Resources::instance());

}  // namespace corvane
