#pragma once

// "Best Play Error": tells the player that the hold is not best play and what the error costs, and
// asks whether to draw anyway. No is the default and has the focus, so a hasty Enter keeps the
// hand on the screen.

#include <QDialog>
#include <functional>
#include <string_view>

class QPlainTextEdit;
class QPushButton;

namespace quintor {

class BestPlayErrorDialog final : public QDialog {
    Q_OBJECT
  public:
    // message uses "\r\n" line ends as the check composes it.
    BestPlayErrorDialog(std::string_view message, QWidget* parent = nullptr);

    // Enables "Analysis", which then runs `open` on top of this dialog (the hand analysis dialog);
    // without it the button stays disabled.
    void SetAnalysis(std::function<void()> open);

    QPushButton* YesButton() const { return yes_; }
    QPushButton* NoButton() const { return no_; }
    QPushButton* AnalysisButton() const { return analysis_; }
    QString MessageText() const;

  private:
    QPlainTextEdit* text_;
    QPushButton* yes_;
    QPushButton* no_;
    QPushButton* analysis_;
    std::function<void()> openAnalysis_;
};

}  // namespace quintor
