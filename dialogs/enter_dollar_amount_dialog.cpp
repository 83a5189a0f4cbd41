/*
 * Asks for a whole dollar amount and closes with OK only once the text parses and lies in range.
 * ParseDollarAmount does the checking, while accept either stores the amount and closes or
 * explains the range and lets the user try again.
 */
#include "dialogs/enter_dollar_amount_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace quintor {

bool ParseDollarAmount(const QString& text, unsigned& amount) {
    const QString t = text.trimmed();
    // Seven characters still let "1000000" through to the range check below, which refuses it.
    if (t.isEmpty() || t.size() > 7) return false;
    for (QChar ch : t) {
        // Signs, decimal points, separators and inner blanks fail here, before toUInt sees them.
        if (!ch.isDigit()) return false;
    }
    bool ok = false;
    const unsigned value = t.toUInt(&ok);
    if (!ok || value < kMinDollarAmount || value > kMaxDollarAmount) return false;
    // The output is written only on success, so a refused text leaves the caller's value alone.
    amount = value;
    return true;
}

EnterDollarAmountDialog::EnterDollarAmountDialog(long lastAmount, QWidget* parent)
    : QDialog(parent), amount_(lastAmount > 0 ? static_cast<unsigned>(lastAmount) : 0) {
    setWindowTitle(QStringLiteral("Enter Dollar Amount"));
    setModal(true);
    auto* label = new QLabel(QStringLiteral("Enter Dollar Amount"), this);
    edit_ = new QLineEdit(this);
    edit_->setMaxLength(7);
    edit_->setText(QString::number(lastAmount));
    edit_->selectAll();
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    ok_->setDefault(true);
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &EnterDollarAmountDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0);
    grid->addWidget(edit_, 1, 0);
    grid->addWidget(ok_, 0, 1);
    grid->addWidget(cancel_, 1, 1);
    grid->setColumnMinimumWidth(0, 160);
    edit_->setFocus();
}

void EnterDollarAmountDialog::accept() {
    unsigned amount = 0;
    if (!ParseDollarAmount(edit_->text(), amount)) {
        ++refusals;
        QMessageBox::warning(this, QStringLiteral("Enter Dollar Amount"),
                             QStringLiteral("Please enter an integer between %1 and %2.")
                                 .arg(kMinDollarAmount)
                                 .arg(kMaxDollarAmount));
        edit_->setFocus();
        edit_->selectAll();
        // Returning without QDialog::accept keeps the dialog open, with the text selected for
        // retyping.
        return;
    }
    amount_ = amount;
    QDialog::accept();
}

}  // namespace quintor
