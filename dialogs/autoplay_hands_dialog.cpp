/*
 * Asks for a number of hands, or of rounds together with the hands a round, and keeps it once OK
 * finds it usable. A handsPerRound above 0 makes the constructor add the combo box; otherwise
 * perRound_ stays null, which is how HandsPerRound knows to answer 1. hands_ stays 0 until accept
 * has read a number of at least 1.
 */
#include "dialogs/autoplay_hands_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "dialogs/combinations_dialog.h"
#include "dialogs/dialog_units.h"

namespace quintor {

AutoplayHandsDialog::AutoplayHandsDialog(QWidget* parent, int handsPerRound) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Autoplay Hands"));
    const DialogUnits units(*this);
    const bool rounds = handsPerRound > 0;
    auto* label = new QLabel(
        rounds ? QStringLiteral("Enter number of rounds") : QStringLiteral("Enter number of hands"),
        this);
    PlaceControl(*label, units, 7, 7, 82, 8);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("2102"));
    PlaceControl(*edit_, units, 7, 19, 40, 14);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("1"));
    PlaceControl(*ok_, units, 91, 7, 50, 14);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("2"));
    PlaceControl(*cancel_, units, 91, 24, 50, 14);
    // Enter goes to OK even while Cancel has the focus.
    cancel_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &AutoplayHandsDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    if (rounds) {
        auto* perRoundLabel = new QLabel(QStringLiteral("Hands a round"), this);
        PlaceControl(*perRoundLabel, units, 7, 40, 60, 8);
        perRound_ = new QComboBox(this);
        for (const int hands : {1, 3, 5, 10}) {
            perRound_->addItem(QString::number(hands), hands);
            // The item just added is the last, hence count() - 1. A handsPerRound that is not in
            // the list leaves the first entry, 1, chosen.
            if (hands == handsPerRound) perRound_->setCurrentIndex(perRound_->count() - 1);
        }
        PlaceControl(*perRound_, units, 70, 38, 40, 14);
        SizeDialog(*this, units, 148, 58);
    } else {
        SizeDialog(*this, units, 148, 46);
    }
    edit_->setFocus();
}

int AutoplayHandsDialog::HandsPerRound() const {
    return perRound_ != nullptr ? perRound_->currentData().toInt() : 1;
}

// Returning without QDialog::accept is what keeps the dialog open after a refusal; the text is
// selected so that typing replaces it.
void AutoplayHandsDialog::accept() {
    const int hands = LeadingNumber(edit_->text());
    if (hands < 1) {
        // No hand to play: a run of none would only show an empty statistics window.
        ++refusals;
        QMessageBox::warning(this, QStringLiteral("Autoplay Hands"),
                             QStringLiteral("Enter the number of hands to play, at least 1."));
        edit_->setFocus();
        edit_->selectAll();
        return;
    }
    hands_ = hands;
    QDialog::accept();
}

}  // namespace quintor
