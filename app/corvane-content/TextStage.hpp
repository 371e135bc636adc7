// The scenes and templates that show texts, built from the content but never started (no
// component wakes, so nothing plays), measured with the manifest's fonts through the game's own
// font library: what the text-fit check lays texts out in. No window is needed.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/corvane-content/TextPlaces.hpp"
#include "backends/sdl/text/FontLibrary.hpp"
#include "engine/core/World.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/FontMetrics.hpp"

namespace corvane::content {

class TextStage {
public:
    explicit TextStage(const Resources& resources);
    ~TextStage();
    TextStage(const TextStage&) = delete;
    TextStage& operator=(const TextStage&) = delete;

    // The place's element as authored, with the language's font of the place's kind and what the
    // game changes in it for the stored language; none (with `why`) when the holder does not load
    // or has no text there.
    Text* text(const TextPlace& place, LangUtils::LANGUAGE lang, std::string& why);

    // What the texts of the stage measure with.
    std::shared_ptr<const FontMetrics> metrics(const std::string& font, int size) {
        return world_.subsystem<FontMetricsSource>().metrics(font, size);
    }
    // The face a text is drawn with at its size; none when the font does not open.
    std::shared_ptr<sdl::FontFace> face(const std::string& font, int size) { return fonts_.face(font, size); }

private:
    // The object at `path` in the scene or template `holder`, which is built on first use.
    GameObject* element(std::string_view holder, std::string_view path);

    const Resources& resources_;
    World world_;
    sdl::FontLibrary fonts_;
    GameObject* canvas_ = nullptr;
    std::map<std::string, std::vector<GameObject*>, std::less<>> holders_;  // roots; none: it did not load
    std::map<const TextPlace*, Text*> authored_;
    struct Look {
        int fontSize;
        float lineSpacing;
        glm::vec2 sizeDelta;
        glm::vec2 anchoredPosition;
    };
    std::map<Text*, Look> looks_;
};

}  // namespace corvane::content
