// The ending roll ("EndingScene"): pictures of the house cross-fade on a fixed schedule between two
// layers while credit blocks rise from the bottom, to the ending music. Everything is scheduled at
// the start on the scene's clock; at 195 s the end scenario is saved and play goes back to the
// main scene. Nothing skips it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/CreditEntity.hpp"

namespace corvane {

class EndingController : public Component {
    CORVANE_COMPONENT(EndingController)
public:
    static constexpr double END_SECONDS = 195;
    static constexpr double CROSS_FADE = 1;
    static constexpr float ROLL_HEIGHT = 30000;
    static constexpr double ROLL_SECONDS = 700;
    static constexpr const char* IMAGE_FOLDER = "Textures/Ending/";
    // The credits group shown only outside Japanese: the translators.
    static constexpr const char* LANG_GROUP = "lang";

    Ref<Image> centerImageBack;
    Ref<Image> centerImageFront;
    Ref<Image> overImage;
    std::string endingCellTemplate = "Templates/Ending/EndingCell";
    Ref<GameObject> listPoint;
    // The layer that takes the next picture.
    bool front = true;
    CreditSummayHash hashTable;

    void reflect(Reflector& r) override;

    void changeImage(const std::string& img, const std::string& baseColor);
    void createRoll(float time, const std::string& category);
    // Each row's English name (or its name), one a line, the text ending in a line feed.
    static std::string createRoll(const std::vector<CreditEntity>& array);
    void goMainScene();
    static void setImageAlpha(Image* image, float a);

protected:
    void start() override;

private:
    Routine ChangeImage(double time, std::string img, std::string color);
    Routine createText(double time, std::string title, std::string nam);
    Routine timerAction(double time, std::function<void()> action);
    void endRoll();
};

}  // namespace corvane
