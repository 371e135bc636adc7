// One row of the credits: the group's heading (on its first row only), the name, a logo and a link.
#pragma once

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/CreditEntity.hpp"

namespace corvane {

class CreditCell : public Component {
    CORVANE_COMPONENT(CreditCell)
public:
    Ref<Text> textTitle;
    Ref<Text> textName;
    Ref<Text> textUrl;
    Ref<Image> imageLogo;

    void reflect(Reflector& r) override;

    // Fills the row from `row`; the heading shows `heading` when `first`, and the link opens the
    // row's address when tapped.
    void show(const CreditEntity& row, const std::string& heading, bool first);
};

}  // namespace corvane
