/*
 * Registers the language row; its behaviour comes from TitleRowCell.
 */
#include "game/front/LangCell.hpp"

namespace corvane {

CORVANE_REGISTER_COMPONENT(LangCell);

}  // namespace corvane
