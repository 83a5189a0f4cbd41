#pragma once

// "Autoplay Hands": asks how many hands the machine should play by itself. OK reports the edit's
// leading digits as the number; with no number (or 0) it says so and the dialog stays open. Only
// Cancel or closing reports Cancel.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quintor {

class AutoplayHandsDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit AutoplayHandsDialog(QWidget* parent = nullptr);

    // The number read by OK.
    int Hands() const { return hands_; }

    QLineEdit* HandsEdit() const { return edit_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }
    // Counts the OK presses refused for want of a number of hands.
    int refusals = 0;

  public slots:
    void accept() override;

  private:
    QLineEdit* edit_;
    QPushButton* ok_;
    QPushButton* cancel_;
    int hands_ = 0;
};

}  // namespace quintor
