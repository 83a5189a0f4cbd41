#pragma once

// What the play sequences ask the player: the window shows dialogs and message boxes, tests script
// the answers.

#include <functional>
#include <string_view>

class QWidget;

namespace quintor {

class ScreenPrompts {
  public:
    virtual ~ScreenPrompts() = default;
    // Enter Dollar Amount, opening with `amount` (the amount entered last); on OK `amount` is the
    // amount accepted. Returns whether OK was chosen. The machine books it.
    virtual bool EnterDollarAmount(unsigned& amount) = 0;
    // The Best Play Error dialog; true for Yes.
    virtual bool BestPlayError(std::string_view message) = 0;
    // A Yes/No question with the question icon and No as the default; true for Yes.
    virtual bool Question(std::string_view text, std::string_view title) = 0;
    // A message with the exclamation icon and an OK button.
    virtual void Notice(std::string_view text, std::string_view title) = 0;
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

    bool EnterDollarAmount(unsigned& amount) override;
    bool BestPlayError(std::string_view message) override;
    bool Question(std::string_view text, std::string_view title) override;
    void Notice(std::string_view text, std::string_view title) override;

  private:
    QWidget* parent_;
    std::function<void()> alert_;
    std::function<void(QWidget*)> handAnalysis_;
};

}  // namespace quintor
