#pragma once

// "Enter Dollar Amount": cash into the machine. Asks for a whole number of dollars from 1 to
// 999999; the machine books an accepted amount (play/money.h).

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quintor {

inline constexpr unsigned kMinDollarAmount = 1;
inline constexpr unsigned kMaxDollarAmount = 999999;

// The edit's text as an amount when it is a whole number in range.
bool ParseDollarAmount(const QString& text, unsigned& amount);

class EnterDollarAmountDialog final : public QDialog {
    Q_OBJECT
  public:
    // Opens with the amount entered last.
    explicit EnterDollarAmountDialog(long lastAmount, QWidget* parent = nullptr);

    // The amount accepted by OK; the last amount until then.
    unsigned Amount() const { return amount_; }

    QLineEdit* AmountEdit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // Set when an OK press was refused (the range message was shown).
    int refusals = 0;

  public slots:
    void accept() override;

  private:
    unsigned amount_ = 0;
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace quintor
