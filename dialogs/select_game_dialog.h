#pragma once

// "Select Game": a drop-down list of games; on OK the caller's name holds the chosen one.

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QPushButton;

namespace quintor {

class SelectGameDialog final : public QDialog {
    Q_OBJECT
  public:
    // The list holds `games`; the entry equal to name is selected.
    SelectGameDialog(const std::vector<std::string>& games, std::string& name,
                     QWidget* parent = nullptr);

    QComboBox* GameList() const { return list_; }
    QPushButton* OkButton() const { return ok_; }

  public slots:
    void accept() override;

  private:
    std::string& name_;
    QComboBox* list_;
    QPushButton* ok_;
};

}  // namespace quintor
