// A message panel with one OK button, hidden until shown.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class AlertDialog : public Component {
    CORVANE_COMPONENT(AlertDialog)
public:
    void reflect(Reflector& r) override;

    // `okAction` may be empty.
    void setMessage(std::string msg, std::function<void()> okAction);
    // With `closeFlag` the dialog hides itself after OK.
    void show(bool closeFlag);
    void hide();
    void onClickOkButton();

    Ref<Text> msgText;
    Ref<Button> btnOk;
    std::function<void()> okAction;
    bool closeFlag = false;

protected:
    void awake() override;
};

}  // namespace corvane
