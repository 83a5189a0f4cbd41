#pragma once

// What the play sequences ask the player: the window shows dialogs and message boxes, tests script
// the answers. One interface per kind of question: message boxes (MessagePrompter), the Best Play
// Error (the play-error check's Prompter) and Enter Dollar Amount.

#include <functional>
#include <string_view>

#include "play/message_prompter.h"
#include "play/play_check.h"

class QWidget;

namespace quintor {

class DollarAmountPrompter {
  public:
    virtual ~DollarAmountPrompter() = default;
    // Enter Dollar Amount, opening with `amount` (the amount entered last); on OK `amount` is the
    // amount accepted. Returns whether OK was chosen. The machine books it.
    virtual bool EnterDollarAmount(unsigned& amount) = 0;
};

// Everything the view asks. Through ScreenPrompts AskYesNo is the message box's question; the Best
// Play Error is asked through the Prompter it also is.
class ScreenPrompts : public MessagePrompter, public Prompter, public DollarAmountPrompter {
  public:
    using MessagePrompter::AskYesNo;
};

// The real dialogs over a parent window. The Best Play Error dialog sounds the exclamation alert
// when it opens, through `alert` (which knows whether sounds are on).
class DialogPrompts final : public ScreenPrompts {
  public:
    DialogPrompts(QWidget* parent, std::function<void()> alert)
        : parent_(parent), alert_(std::move(alert)) {}
    // The Best Play Error dialog's "Analysis" opens the hand analysis through `open`, over the
    // dialog; without it the button stays disabled.
    void SetHandAnalysis(std::function<void(QWidget*)> open) { handAnalysis_ = std::move(open); }

    void Message(std::string_view text, std::string_view title, MessageIcon icon) override;
    bool AskYesNo(std::string_view text, std::string_view title) override;
    bool AskYesNo(std::string_view message) override;
    bool EnterDollarAmount(unsigned& amount) override;

  private:
    QWidget* parent_;
    std::function<void()> alert_;
    std::function<void(QWidget*)> handAnalysis_;
};

}  // namespace quintor
