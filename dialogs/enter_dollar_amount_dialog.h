#pragma once

// "Enter Dollar Amount": cash into the machine. A whole number of dollars from 1 to 999999; on OK
// the amount becomes dollarIn and its credits (amount / coin value, whole credits) are added.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quintor {

struct PlayerSettings;

inline constexpr unsigned kMinDollarAmount = 1;
inline constexpr unsigned kMaxDollarAmount = 999999;

// Applies an accepted amount: dollarIn = amount, credits += whole credits of amount at the coin
// value (20 dollars at 0.25 give 80 credits). Credits stop at the largest int.
void ApplyDollarAmount(PlayerSettings& settings, unsigned amount);

// The edit's text as an amount when it is a whole number in range.
bool ParseDollarAmount(const QString& text, unsigned& amount);

class EnterDollarAmountDialog final : public QDialog {
    Q_OBJECT
  public:
    EnterDollarAmountDialog(PlayerSettings& settings, QWidget* parent = nullptr);

    QLineEdit* AmountEdit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // Set when an OK press was refused (the range message was shown).
    int refusals = 0;

  public slots:
    void accept() override;

  private:
    PlayerSettings& settings_;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace quintor
