/*
 * Turns typed dollar and percent texts into a ProgressiveMeter and wraps that parser in a small
 * modal editor. ParseMeter does all the checking and is used twice: by ShowCredits, while the user
 * types, and by accept, when OK is pressed. Amounts are held in micros, millionths of a dollar,
 * while the edits show whole cents, so a trip through the text can lose the shares of a cent. The
 * dialog's own meter changes only after all three texts have passed; a refused OK leaves the
 * window open with the texts as typed.
 */
#include "dialogs/progressive_meter_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <cmath>

#include "game/number_text.h"

namespace quintor {

namespace {

// A plain decimal number (digits, at most one point, two places); false for anything else.
bool ReadAmount(const QString& text, double max, int places, double& value) {
    // Commas and dollar signs are dropped wherever they stand, so "$1,234.50" is read as
    // "1234.50".
    const QString t = text.trimmed().remove(QLatin1Char(',')).remove(QLatin1Char('$'));
    // The limit of 12 characters counts what is left after the trimming and the removals.
    if (t.isEmpty() || t.size() > 12) return false;
    int points = 0, after = 0;
    for (const QChar ch : t) {
        if (ch == QLatin1Char('.')) {
            ++points;
        } else if (!ch.isDigit()) {
            return false;
        } else if (points > 0) {
            ++after;
        }
    }
    if (points > 1 || after > places) return false;
    bool ok = false;
    value = t.toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0.0 && value <= max;
}

// The integer division cuts to whole cents and never rounds up: 1,234,567,890 micros become
// 123,456 cents and show as "1234.56".
QString Dollars(std::int64_t micros) {
    return QString::fromStdString(CFormat("%.2f", static_cast<double>(micros / 10'000) / 100.0));
}

}  // namespace

// The texts are checked in the order meter, reset, share, and `why` tells of the first that fails.
// `out` is written only after all three have passed, so a false return leaves it as it was. The
// checks are the same whether `on` is set or not.
bool ParseMeter(bool on, const QString& meter, const QString& reset, const QString& share,
                ProgressiveMeter& out, QString& why) {
    double m = 0.0, r = 0.0, s = 0.0;
    const QString range = QStringLiteral("a dollar amount from 0 to %1")
                              .arg(QString::fromStdString(NumberText("%.2f", kMaxMeterDollars)));
    if (!ReadAmount(meter, kMaxMeterDollars, 2, m)) {
        why = QStringLiteral("The meter must be ") + range + QStringLiteral(".");
        return false;
    }
    if (!ReadAmount(reset, kMaxMeterDollars, 2, r)) {
        why = QStringLiteral("The reset value must be ") + range + QStringLiteral(".");
        return false;
    }
    // The share is stored in hundredths of a percent, so its limit is divided by 100 to compare
    // with the percent typed.
    if (!ReadAmount(share, kMaxMeterShare / 100.0, 2, s)) {
        why = QStringLiteral("The share of each bet must be a percentage from 0 to %1.")
                  .arg(kMaxMeterShare / 100);
        return false;
    }
    out.on = on;
    out.micros = MeterMicrosOf(m);
    out.resetMicros = MeterMicrosOf(r);
    // Rounding matters here: 0.29 * 100.0 comes out just under 29 in binary, and a plain cast
    // would store 28.
    out.share = static_cast<int>(std::lround(s * 100.0));
    return true;
}

ProgressiveMeterDialog::ProgressiveMeterDialog(const ProgressiveMeter& meter,
                                               const std::string& table, double coinValue,
                                               QWidget* parent)
    : QDialog(parent), meter_(meter), coinValue_(coinValue) {
    setWindowTitle(QStringLiteral("Progressive Meter"));
    setModal(true);
    auto* title = new QLabel(QString::fromStdString(table), this);
    on_ = new QCheckBox(QStringLiteral("The royal flush pays a progressive meter at five coins"),
                        this);
    on_->setChecked(meter.on);
    meterEdit_ = new QLineEdit(Dollars(meter.micros), this);
    resetEdit_ = new QLineEdit(Dollars(meter.resetMicros), this);
    shareEdit_ = new QLineEdit(QString::fromStdString(CFormat("%.2f", meter.share / 100.0)), this);
    credits_ = new QLabel(this);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    ok_->setDefault(true);
    // Without this, Cancel would become the default button while it has the focus, and Enter would
    // press it.
    cancel_->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(title, 0, 0, 1, 3);
    grid->addWidget(on_, 1, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Meter ($)"), this), 2, 0);
    grid->addWidget(meterEdit_, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Reset value ($)"), this), 3, 0);
    grid->addWidget(resetEdit_, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Share of each bet (%)"), this), 4, 0);
    grid->addWidget(shareEdit_, 4, 1);
    grid->addWidget(credits_, 5, 0, 1, 3);
    grid->addWidget(ok_, 2, 2);
    grid->addWidget(cancel_, 3, 2);
    connect(ok_, &QPushButton::clicked, this, &ProgressiveMeterDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The reset value and the share have no part in the credits line, so their edits are not
    // connected.
    connect(meterEdit_, &QLineEdit::textChanged, this, [this] { ShowCredits(); });
    connect(on_, &QCheckBox::toggled, this, [this] { ShowCredits(); });
    // The edits were filled before the connections were made, so the line needs this first call.
    ShowCredits();
    meterEdit_->setFocus();
    meterEdit_->selectAll();
}

void ProgressiveMeterDialog::ShowCredits() {
    ProgressiveMeter m;
    QString why;
    // Zeros stand in for the reset value and the share, so a half-typed text in those edits does
    // not blank the line. Only the meter's own text can.
    if (!ParseMeter(true, meterEdit_->text(), QStringLiteral("0"), QStringLiteral("0"), m, why)) {
        credits_->setText(QString());
        return;
    }
    const long credits = static_cast<long>(MeterRoyalCredits(m.micros, coinValue_));
    credits_->setText(on_->isChecked()
                          ? QStringLiteral("At five coins of %1 the royal flush pays %2 credits.")
                                .arg(QString::fromStdString(NumberText("%.2f", coinValue_, true)),
                                     QString::fromStdString(CountText(credits)))
                          : QStringLiteral("The royal flush pays the table's own amount."));
}

// Overrides the slot that OK is connected to, so the window closes only through the base call at
// the end; a refusal returns before it.
void ProgressiveMeterDialog::accept() {
    ProgressiveMeter m;
    QString why;
    if (!ParseMeter(on_->isChecked(), meterEdit_->text(), resetEdit_->text(), shareEdit_->text(), m,
                    why)) {
        ++refusals;
        QMessageBox::warning(this, QStringLiteral("Progressive Meter"), why);
        return;
    }
    // A meter left as shown keeps the shares of a cent its text leaves out.
    if (meterEdit_->text() == Dollars(meter_.micros)) m.micros = meter_.micros;
    // Stored before the base call, which ends the modal loop, so the caller finds the new values
    // in Meter() at once.
    meter_ = m;
    QDialog::accept();
}

}  // namespace quintor
