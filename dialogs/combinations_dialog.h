#pragma once

// "Combinations": a calculator for the number of ways to draw k cards from n. Calculate (the
// default button) fills the result and keeps the dialog open; Done closes it. Numbers of cards
// beyond the deck's factorial table are refused with a message.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quintor {

// An edit's number as the calculator reads it: its leading digits (after blanks), 0 without any.
// Values too large for an int read as the largest int.
int LeadingNumber(const QString& text);

class CombinationsDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit CombinationsDialog(QWidget* parent = nullptr);

    QLineEdit* CardsEdit() const { return cards_; }
    QLineEdit* DrawEdit() const { return draw_; }
    QLineEdit* ResultEdit() const { return result_; }
    QPushButton* CalculateButton() const { return calculate_; }
    QPushButton* DoneButton() const { return done_; }

  public slots:
    void Calculate();

  private:
    QLineEdit* cards_;
    QLineEdit* draw_;
    QLineEdit* result_;
    QPushButton* calculate_;
    QPushButton* done_;
};

}  // namespace quintor
