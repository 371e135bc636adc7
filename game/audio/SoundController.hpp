// The music room: the tracks of the language's sound table as a list; choosing a row plays its
// track looping and shows its text under the list. The sound dialog opens from here too.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/audio/AudioDialog.hpp"
#include "game/audio/SoundCell.hpp"
#include "game/audio/SoundEntity.hpp"
#include "game/util/BaseController.hpp"

namespace corvane {

class SoundController : public _BaseController {
    CORVANE_COMPONENT(SoundController)
public:
    // The object whose children are the rows, and the row template they are made from.
    Ref<GameObject> content;
    std::string cellTemplate = "Templates/Sound/SoundCell";
    Ref<Text> orgText;
    Ref<AudioDialog> audioDialog;
    std::vector<SoundEntity> listIndex;
    Ref<SoundCell> currentListItem;
    Ref<Text> titleText;
    Ref<Button> btnSound;
    Ref<Button> btnBack;

    void reflect(Reflector& r) override;

    // Reloads the sound table and rebuilds one row per record, in table order.
    void repaint();
    // Row `index` tapped: it becomes the highlighted row, its track plays and its text shows.
    void onSelect(std::size_t index);
    void showAudioDialog();
    // Stops the music and returns to the settings.
    void goBack();

    const std::vector<Ref<SoundCell>>& cells() const { return cells_; }

protected:
    void start() override;

private:
    std::vector<Ref<SoundCell>> cells_;  // aligned with listIndex
};

}  // namespace corvane
