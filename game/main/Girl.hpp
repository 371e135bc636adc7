// The girl of a picture world: her animation (a state at once, or a trigger for the controller's own
// transitions) and her colouring (gray parts by round and clear state, or all black).
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/ComponentRegistry.hpp"

namespace corvane {

class Girl : public Component {
    CORVANE_COMPONENT(Girl)
public:
    // The uncoloured material's resource name; empty when the girl has none.
    std::string grayMaterial;
    Ref<Animator> animator;
    Color colorBlack{0.01f, 0.01f, 0.01f, 1};

    void reflect(Reflector& r) override;

    void playAnime(const std::string& anime);
    void playAnimeSmooth(const std::string& trigger);

    void applyGirlColorNotClear();
    void applyGirlColorClear();
    void applyGirlColorBlack();
    // Every sprite mesh below `t` whose tag is none of `colorTags` takes the tint `color`.
    static void setColorDark(GameObject* t, const Color& color, const std::vector<std::string>& colorTags);

protected:
    void awake() override;
};

}  // namespace corvane
