/*
 * Lays out a small fixed-size form in dialog units and counts combinations on request. Calculate
 * reads both edits through LeadingNumber, passes the two numbers to CountCombinations and puts the
 * formatted count into the read-only result edit, or empties it on a refusal. Nothing is
 * remembered between presses except the text in the edits.
 */
#include "dialogs/combinations_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <climits>
#include <cstdint>

#include "dialogs/dialog_units.h"
#include "game/number_text.h"
#include "strategy/combination_counting.h"

namespace quintor {

int LeadingNumber(const QString& text) {
    long long value = 0;
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    // Reading stops at the first other character: " 12abc" gives 12, and "-5" gives 0 because the
    // minus sign is no digit.
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        value = value * 10 + (text[i].unicode() - '0');
        // Checked after each digit, so the next multiplication starts from at most INT_MAX and
        // cannot overflow: "2147483648" ends here at its tenth digit.
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(value);
}

CombinationsDialog::CombinationsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Combinations"));
    const DialogUnits units(*this);
    auto label = [&](const char* text, int x, int y, int w, int h) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        PlaceControl(*l, units, x, y, w, h);
    };
    auto edit = [&](const char* id, int x, int y, int w, int h) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(id));
        PlaceControl(*e, units, x, y, w, h);
        return e;
    };
    label("Number of Cards", 7, 11, 77, 14);
    cards_ = edit("1847", 92, 11, 48, 13);
    label("Cards to Draw", 7, 27, 77, 14);
    draw_ = edit("1848", 92, 28, 48, 13);
    label("Combinations", 7, 43, 78, 14);
    result_ = edit("1849", 92, 44, 48, 13);
    result_->setReadOnly(true);
    // Tab skips the result, yet a click can still focus it to select and copy the figure.
    result_->setFocusPolicy(Qt::ClickFocus);

    calculate_ = new QPushButton(QStringLiteral("Calculate"), this);
    calculate_->setObjectName(QStringLiteral("1"));
    PlaceControl(*calculate_, units, 20, 62, 50, 14);
    calculate_->setDefault(true);
    done_ = new QPushButton(QStringLiteral("Done"), this);
    done_->setObjectName(QStringLiteral("2"));
    PlaceControl(*done_, units, 91, 61, 50, 14);
    // Enter then presses Calculate even while Done has the focus.
    done_->setAutoDefault(false);
    connect(calculate_, &QPushButton::clicked, this, &CombinationsDialog::Calculate);
    connect(done_, &QPushButton::clicked, this, &QDialog::reject);

    SizeDialog(*this, units, 186, 82);
    cards_->setFocus();
}

void CombinationsDialog::Calculate() {
    const int n = LeadingNumber(cards_->text());
    const int k = LeadingNumber(draw_->text());
    std::int64_t count = 0;
    if (!CountCombinations(n, k, count)) {
        QMessageBox::warning(this, QStringLiteral("Input Error"),
                             QStringLiteral("The number of cards can be at most 57."));
        // An earlier result must not stand beside numbers that were refused.
        result_->clear();
    } else {
        result_->setText(QString::fromStdString(NumberText("%li", static_cast<long>(count))));
    }
    cards_->setFocus();
    cards_->selectAll();
}

}  // namespace quintor
