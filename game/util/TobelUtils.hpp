// Small shared helpers on scene objects, the CSV line reader, image fades and material swaps.
#pragma once

#include <string>
#include <vector>

#include "game/core/LangCustomUtils.hpp"

namespace corvane {

class GameObject;
class Image;
class Sequence;

namespace TobelUtils {

// Activates and returns the first direct child named `name`; none when there is no such child.
GameObject* showChildObject(GameObject* go, const std::string& name);
// Treats the direct children as alternatives: those named `name` on, all others off. Returns the
// last match, or none.
GameObject* showSimpleSprite(GameObject* go, const std::string& name);
// Deactivates every direct child (the name is compared, but every child goes off either way).
void hideSimpleSprite(GameObject* go, const std::string& name);
void hideAllChildren(GameObject* go);
void deleteAllChildren(GameObject* go);
void addPositionX(GameObject* go, float x);

// The records of a table resource: the header line dropped, every further line split at each comma.
// A missing resource gives an empty list (and an error in the log).
std::vector<std::vector<std::string>> loadCsvList(const std::string& path);
// Lives with the layout rule it applies, where the tables can reach it too.
using LangCustomUtils::replaceNonBreakingSpace;

// Append an alpha tween of the image to 1 (in) or 0 (out) over `dt` seconds.
void imageFadeIn(Sequence& seq, Image* image, float dt);
void imageFadeOut(Sequence& seq, Image* image, float dt);
// Alpha 0 at once; red, green and blue kept.
void applyImageToAlpha(Image* image);
// Every sprite mesh below `t` whose tag is none of `colorTags` gets `material` as its shared material.
void applyMaterial(GameObject* t, const std::string& material, const std::vector<std::string>& colorTags);
// Every sprite mesh below `t` gets `material`, except parts whose girl colour setting keeps their own
// material for `round` (1 or 2) in the cleared or not-cleared situation.
void applyMaterial(GameObject* t, const std::string& material, int round, bool clear);
// Whether every image below `obj` (not `obj` itself) receives taps.
void raycastTargetSet(GameObject* obj, bool target);

std::string getAppVersion();
void openUrl(const std::string& url);

// The argument list handed to scripted events.
template <class... Args>
std::vector<std::string> createParam(Args&&... args) {
    return {std::string(std::forward<Args>(args))...};
}

}  // namespace TobelUtils
}  // namespace corvane
