#pragma once

// Inside the view only: hands the play-error check's question to the screen's prompts. Kept out
// of quintor_view.h so that the view's users do not see the check's Prompter.

#include "play/play_check.h"
#include "screen/quintor_view.h"

namespace quintor {

class CQuintorView::CheckPrompter final : public Prompter {
  public:
    explicit CheckPrompter(CQuintorView& v) : v_(v) {}
    bool AskYesNo(std::string_view message) override {
        v_.Log("dialog Best Play Error");
        return static_cast<Prompter&>(*v_.prompts_).AskYesNo(message);
    }

  private:
    CQuintorView& v_;
};

}  // namespace quintor
