// The picture on the easel: the easel, the framed picture and its cloth, the frame tinted while an
// item hovers, and the surface that shows the picture world's render. Outside a drawing the
// picture is a room object (its box collider takes taps); during one its surface takes the drops.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace corvane {

class Picture : public Component {
    CORVANE_COMPONENT(Picture)
public:
    Ref<GameObject> easel;
    Ref<GameObject> pictureSet;
    Ref<GameObject> cloth;
    Ref<SpriteRenderer> frame;
    // The drop area laid over the picture's render.
    Ref<Image> rawImage;
    // Switched by watchStart and watchEnd; nothing reads it.
    bool watch = true;
    Ref<BoxCollider> boxColider;

    void reflect(Reflector& r) override;

    void appearPicture();
    void removePicture();
    void addCloth();
    void removeCloth();
    // Collider off and the surface a drop target; watchEnable is the reverse. Both need the collider.
    void watchDisable();
    void watchEnable();
    void watchStart() { watch = true; }
    void watchEnd() { watch = false; }

protected:
    void start() override;

private:
    void setWatching(bool watching);
};

}  // namespace corvane
