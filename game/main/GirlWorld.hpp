// The base of every picture world: the living scene inside the painting, driven by the main scene.
// A world is an inactive child of the world container until loaded; when it starts it hides its hit
// meshes and runs its own start. Subclasses (one per day's world) live with the events.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "game/main/Girl.hpp"

namespace corvane {

class GirlWorld : public Component {
    CORVANE_COMPONENT(GirlWorld)
public:
    Ref<Girl> girl;
    bool girlForceTurn = false;

    void reflect(Reflector& r) override;

    // The world's own start, after its hit meshes are hidden (the engine's start hook is taken by
    // that order). Runs after the handler that loaded the world has returned.
    virtual void startWorld() {}
    // Every frame while the player watches a drawing.
    virtual void updateMainThread() {}
    // A picture battle starts; a drawing turn ends with the colour chosen.
    virtual void drawStart() {}
    virtual void drawEnd() {}

    bool isGirlForceTurn() const { return girlForceTurn; }
    void setGirlForceTurn(bool turn) { girlForceTurn = turn; }
    // Every descendant of `go` whose name begins with "Hit" stops being drawn (it stays for hits).
    void applyHitMesh(GameObject* go);

protected:
    void start() final;
};

// Shows or hides an authored piece of a world that may be missing or gone.
void setActive(const Ref<GameObject>& go, bool active);

}  // namespace corvane
