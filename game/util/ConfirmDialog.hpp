// A question panel with OK and cancel, each running its action and then hiding the panel.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace corvane {

class ConfirmDialog : public Component {
    CORVANE_COMPONENT(ConfirmDialog)
public:
    void reflect(Reflector& r) override;

    void setMessage(std::string msg, std::function<void()> okAction, std::function<void()> cancelAction);
    void show();
    void hide();
    void onClickOkButton();
    void onClickCancelButton();

    Ref<Text> msgText;
    Ref<Button> btnCancel;
    Ref<Button> btnOk;
    std::function<void()> okAction;
    std::function<void()> cancelAction;

protected:
    void awake() override;
};

}  // namespace corvane
