// The language screen: one row per offered language, the current one marked. Choosing a row saves
// the choice at once; the language in force changes only when the screen is left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/front/LangCell.hpp"

namespace corvane {

class LangController : public Component {
    CORVANE_COMPONENT(LangController)
public:
    // The object whose children are the rows, and the row template they are made from.
    Ref<GameObject> contents;
    std::string cellTemplate = "Templates/Lang/LangCell";
    Ref<Text> titleText;
    Ref<Button> btnBack;

    void reflect(Reflector& r) override;

    // Rebuilds the rows and marks the one of the language in force.
    void repaint();
    // Row `index` chosen: it becomes the marked row and its language is saved.
    void onSelect(std::size_t index);
    // Applies the saved language, reloads the tables and returns to the settings.
    void goBack();

    const std::vector<Ref<LangCell>>& cells() const { return cells_; }

protected:
    void start() override;

private:
    std::vector<Ref<LangCell>> cells_;
    Ref<LangCell> selected_;
};

}  // namespace corvane
