#pragma once

// "Pay Table Manager": the window over the core's PayTableManager. It shows the manager's form,
// hands every click to the manager and shows the form again; it holds no rule of its own.

#include <QDialog>
#include <QMessageBox>
#include <array>
#include <memory>
#include <string_view>

#include "document/pay_table_manager.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace quintor {

// The message boxes the manager shows, built once for the window and for the screenshots.
enum class ManagerBox { kMessage, kYesNoCancel, kOkCancel };
std::unique_ptr<QMessageBox> MakeManagerBox(ManagerBox kind, std::string_view text,
                                            std::string_view title, MessageIcon icon,
                                            QWidget* parent);

class PayTableManagerDialog final : public QDialog {
    Q_OBJECT
  public:
    // prompter answers the manager's questions; null for the real message boxes and dialogs.
    PayTableManagerDialog(Machine& play, const FileSet& files, const ManagerOpening& opening,
                          QWidget* parent = nullptr, ManagerPrompter* prompter = nullptr);
    ~PayTableManagerDialog() override;

    PayTableManager& Manager() { return *manager_; }
    // The control of a ptm identifier, or nullptr.
    QWidget* Control(int id) const;
    QPushButton* Button(int id) const;

    // The form into the controls, and the controls back into the form.
    void Push();
    void Pull();

  private:
    struct Row {
        QComboBox* rank;
        QLineEdit *descr, *payout, *maxPayout, *bonus, *kicker;
        QCheckBox* wildsOk;
    };
    QLineEdit* Edit(int id, int x, int y, int w, int h, Qt::Alignment align);
    QCheckBox* Check(int id, const QString& text, int x, int y, int w);
    QPushButton* AddButton(int id, const QString& text, int x, int y);
    void Act(const std::function<void()>& action);

    std::unique_ptr<ManagerPrompter> ownPrompter_;
    std::unique_ptr<PayTableManager> manager_;
    QLineEdit *name_, *jokers_, *wildRanks_, *minPair_, *maxBet_, *index_;
    QCheckBox *oej_, *fiveAces_, *pickEm_, *wilds_, *acesBonus_, *doubleDrawAces_;
    QCheckBox *charlie_, *redBlack_, *spin_, *target_;
    std::array<Row, kMaxPayLines> rows_{};
};

}  // namespace quintor
