#pragma once

// "Rename Game": the old name, read-only, and an edit for the new one; on OK the caller's name
// holds the new name.

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

namespace quintor {

class RenameGameDialog final : public QDialog {
    Q_OBJECT
  public:
    RenameGameDialog(std::string& name, QWidget* parent = nullptr);

    QLineEdit* NewNameEdit() const { return newName_; }
    QPushButton* OkButton() const { return ok_; }

  public slots:
    void accept() override;

  private:
    std::string& name_;
    QLineEdit* newName_;
    QPushButton* ok_;
};

}  // namespace quintor
