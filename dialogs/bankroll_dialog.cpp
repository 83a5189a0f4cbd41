/*
 * Plans a stay at the machine: from the chances of one hand, or of one round of several hands, it
 * works out the risk of going broke and the spread of final bankrolls, and shows them as text and
 * two charts. ShowBankrollPlanner reads the table's distribution and opens the dialog, whose
 * Compute checks the edits, has PlanTrip fill figures_ and writes the text. The charts hold a
 * pointer to figures_, so Compute takes it from them before planning and gives it back after
 * success. SessionAgainstBestPlay uses the same planner without a window, to place a played
 * session among the results of best play.
 */
#include "dialogs/bankroll_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "analysis/analysis_files.h"
#include "dialogs/chart_labels.h"
#include "dialogs/dialog_units.h"
#include "game/number_text.h"
#include "play/game_analysis_input.h"
#include "play/multi_hand_round.h"
#include "play/poker_game.h"
#include "store/profile_file.h"
#include "strategy/strategy_card.h"

namespace quintor {

namespace {

constexpr double kDefaultHandsPerHour = 600.0;
// The bars on the credit scale; PaintFinal adds one for broke trips before them and one for
// everything beyond after them, 50 in all.
constexpr int kBars = 48;

// Takes a chance from 0 to 1. Four decimals would show a tiny chance as 0.0000% and a near
// certainty as 100.0000%, so those within half of the last digit (0.00005%, or 0.5e-6 as a chance)
// are put in words: 1e-7 gives "under 0.0001%". An exact 0 or 1 still prints as a plain number.
QString Percent(double chance) {
    if (chance > 0.0 && chance < 0.5e-6) return "under 0.0001%";
    if (chance < 1.0 && chance > 1.0 - 0.5e-6) return "over 99.9999%";
    return QString::fromStdString(NumberText("%.4f", chance * 100.0)) + "%";
}

// coin is the dollar value of one credit: 400 credits at 0.25 are 100.00.
QString Dollars(long credits, double coin) {
    return QString::fromStdString(NumberText("%.2f", static_cast<double>(credits) * coin, true));
}

// The callers round up with ceil first, so the needed bankroll is not shown a fraction of a dollar
// too low.
QString WholeDollars(double dollars) {
    return QString::fromStdString(NumberText("%.0f", dollars, true));
}

// A point that is not exact is a lower bound, which the words "at least" tell the reader.
QString Point(const TripPoint& point, double coin) {
    return (point.exact ? QString() : QString("at least ")) + Dollars(point.credits, coin);
}

// Reads a plain positive number from an edit; false for anything else.
bool ReadNumber(const QLineEdit& edit, double& value) {
    bool ok = false;
    value = edit.text().trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0.0;
}

}  // namespace

// The white palette colour shows because autoFillBackground paints the widget with it before
// paintEvent runs.
TripChart::TripChart(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

// Keeps the pointer and makes no copy, so the figures must stay alive and unchanged while the
// chart has them; nullptr leaves an empty frame. update() asks for a repaint that comes later from
// the event loop.
void TripChart::SetFigures(const TripFigures* figures, double coin, const QString& unit) {
    figures_ = figures;
    coin_ = coin;
    unit_ = unit;
    update();
}

void TripChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, 2, width(), line), Qt::AlignHCenter,
                     kind_ == Kind::kFinalBankroll
                         ? QString("Final bankroll: chance of each amount")
                         : "Chance of being broke, by " + unit_ + " played");
    // The left margin has room for the widest percentage, the one below for a line of axis labels;
    // 12 pixels stay free on the right.
    const QRect plot(metrics.horizontalAdvance("100.00%") + 8, line + 8,
                     width() - metrics.horizontalAdvance("100.00%") - 20, height() - 2 * line - 16);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(plot);
    // The title and frame are already drawn, so an empty or tiny chart still shows them. The two
    // painters below read *figures_ without a check and count on this return.
    if (figures_ == nullptr || plot.width() < 20 || plot.height() < 20) return;
    if (kind_ == Kind::kFinalBankroll) {
        PaintFinal(painter, plot);
    } else {
        PaintBroke(painter, plot);
    }
}

// Gathers the chances of the final amounts into bars, then draws the marks over them and the
// dollar axis below. The bars are scaled to the tallest one that is not the broke bar, so heights
// compare among themselves but the red bar may be cut.
void TripChart::PaintFinal(QPainter& painter, const QRect& plot) const {
    const TripFigures& f = *figures_;
    // From nothing to a little beyond the 95% point (or the start, whichever is higher).
    const long top = std::max({f.high95.credits, f.bankroll, f.step}) * 23 / 20 + f.step;
    // Rounds up so that kBars bars reach top. With a 95% point of 2000 credits, a smaller start
    // and a step of 5, top is 2300 + 5 = 2305 and the width 49, which the next line raises to 50;
    // the scale then ends at 2400.
    long width = (top + kBars - 1) / kBars;
    // A whole number of steps a bar gives equal bars the same number of possible amounts;
    // otherwise neighbours would differ in height for no other reason.
    width = std::max(f.step, (width + f.step - 1) / f.step * f.step);
    // Bar 0 holds the broke trips alone (less than one bet left), drawn in red and cut at the
    // height of the tallest other bar so that it does not flatten them; the last bar holds
    // everything beyond the scale.
    std::vector<double> bars(kBars + 2, 0.0);
    for (size_t k = 0; k < f.finalMass.size(); ++k) {
        const long credits = f.firstCredits + f.step * static_cast<long>(k);
        // Amounts under one bet are already counted in brokeChance, which becomes bar 0; adding
        // them here would count them twice.
        if (credits < f.bet) continue;
        // Bar 1 starts at 0 credits. At a width of 50, 400 credits fall in bar 9, and amounts from
        // 2400 up are held at bar 49, the last.
        bars[std::min<long>(kBars + 1, 1 + credits / width)] += f.finalMass[k];
    }
    bars[kBars + 1] += f.massAbove;
    bars[0] = f.brokeChance;
    // begin() + 1 leaves the broke bar out of the maximum; the 1e-12 avoids a division by zero
    // when the other bars are empty.
    const double most = std::max(1e-12, *std::max_element(bars.begin() + 1, bars.end()));
    const double barWidth = plot.width() / static_cast<double>(kBars + 2);
    for (int i = 0; i <= kBars + 1; ++i) {
        // The limit of 1.0 can cut bar 0 alone, since no other bar exceeds most.
        const double h = std::min(1.0, bars[i] / most) * (plot.height() - 2);
        const QRectF bar(plot.left() + i * barWidth + 1, plot.bottom() - h, barWidth - 2, h);
        QColor colour(70, 120, 190);
        if (i == 0) colour = QColor(200, 60, 50);
        if (i == kBars + 1) colour = QColor(120, 170, 120);
        painter.fillRect(bar, colour);
    }
    const QFontMetrics metrics(painter.font());
    // The added 1.0 skips the broke bar, in step with the bar index above: 400 credits at a width
    // of 50 lie 9 bar widths from the left, where bar 9 begins.
    const auto xOf = [&](long credits) {
        return plot.left() + barWidth * (1.0 + static_cast<double>(credits) / width);
    };
    // The marks' labels where they overlap nothing; the start, the median and the broke share
    // come first, the 5% and 95% points take what room is left.
    LabelPlaces labels(metrics, plot);
    const auto mark = [&](long credits, const QString& label, const QColor& colour) {
        const double x = xOf(credits);
        // A mark beyond the scale is left out, line and label. One inside keeps its dashed line
        // even when Place finds no room for the label and returns an empty box.
        if (x > plot.right()) return;
        painter.setPen(QPen(colour, 1, Qt::DashLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        const QRectF box = labels.Place(x, label, 0, 4);
        if (box.isEmpty()) return;
        painter.fillRect(box, QColor(255, 255, 255, 210));
        painter.setPen(colour);
        painter.drawText(box, Qt::AlignCenter, label);
    };
    mark(f.bankroll, "start " + Dollars(f.bankroll, coin_), QColor(0, 0, 0));
    // A point that is not exact is just a lower bound, so a line at its credits would mislead; the
    // same holds for the 5% and 95% points below.
    if (f.median.exact) mark(f.median.credits, "median", QColor(150, 60, 0));
    if (f.brokeChance > 0.0) {
        const QString broke = "broke " + Percent(f.brokeChance);
        const QRectF box = labels.Place(
            plot.left() + barWidth + 3 + metrics.horizontalAdvance(broke) / 2.0, broke, 1, 5);
        if (!box.isEmpty()) {
            painter.fillRect(box, QColor(255, 255, 255, 210));
            painter.setPen(QColor(200, 60, 50));
            painter.drawText(box, Qt::AlignCenter, broke);
        }
    }
    if (f.low5.exact) mark(f.low5.credits, "5%", QColor(150, 60, 0));
    if (f.high95.exact) mark(f.high95.credits, "95%", QColor(150, 60, 0));

    // The dollar axis: "broke" under the red bar, round amounts under their places, the last bar
    // for everything beyond; a tick's label that would run into another is left out.
    painter.setPen(Qt::black);
    const int baseline = plot.bottom() + metrics.ascent() + 3;
    painter.drawText(QPointF(plot.left(), baseline), "broke");
    // This is where the last bar begins: 48 bars of 50 credits at a coin of 0.25 give "600.00 and
    // more".
    const QString right = Dollars(width * kBars, coin_) + " and more";
    const double rightLeft = plot.right() - metrics.horizontalAdvance(right);
    painter.drawText(QPointF(rightLeft, baseline), right);
    // usedTo is the right end of the last label drawn plus a gap of 6 pixels; a tick's text must
    // start beyond it and end before the right-hand label.
    double usedTo = plot.left() + metrics.horizontalAdvance("broke") + 6;
    const double dollarsAcross = static_cast<double>(width * kBars) * coin_;
    // Asks for about one tick to 70 pixels of width, and at least one.
    const double step = NiceStep(dollarsAcross, std::max(1, plot.width() / 70));
    // The test of coin_ guards the division in the loop.
    for (double dollars = step; coin_ > 0.0 && dollars < dollarsAcross; dollars += step) {
        const double x = xOf(std::lround(dollars / coin_));
        const QString tick = QString::fromStdString(NumberText("%.0f", dollars, true));
        const double left = x - metrics.horizontalAdvance(tick) / 2.0;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        // The small tick line is already drawn, so skipping drops the text alone.
        if (left < usedTo || left + metrics.horizontalAdvance(tick) + 6 > rightLeft) continue;
        painter.drawText(QPointF(left, baseline), tick);
        usedTo = left + metrics.horizontalAdvance(tick) + 6;
    }
    // The chance that the full height stands for. It does not apply to the red bar, whose own
    // chance is in its label.
    const QString peak = NumberText("%.2f", most * 100.0).c_str() + QString("%");
    painter.drawText(QPointF(2, plot.top() + metrics.ascent()), peak);
}

// Draws brokeByHand, whose entry h is the chance of being broke after h hands or rounds, as a
// curve from 0 to the last hand, then the two axes.
void TripChart::PaintBroke(QPainter& painter, const QRect& plot) const {
    const TripFigures& f = *figures_;
    // Leaves a tenth of headroom over the final chance without passing 100%: 0.20 gives a top of
    // 0.22, 0.95 gives 1. The lower limit keeps the divisions below from zero when the trip cannot
    // go broke.
    const double most = std::clamp(f.brokeChance * 1.1, 1e-9, 1.0);
    const int n = static_cast<int>(f.brokeByHand.size()) - 1;
    // With entry 0 alone there is no span to divide by, and the frame stays empty.
    if (n < 1) return;
    QPolygonF curve;
    // More points than pixels would add nothing to see, so a long trip is sampled.
    const int samples = std::min(n, plot.width());
    for (int i = 0; i <= samples; ++i) {
        // Multiplying before dividing makes the last sample land exactly on hand n. For 1000 hands
        // and 400 samples, sample 200 reads hand 500.
        const int hand = static_cast<int>(static_cast<long>(i) * n / samples);
        curve << QPointF(plot.left() + plot.width() * static_cast<double>(hand) / n,
                         plot.bottom() - plot.height() * f.brokeByHand[hand] / most);
    }
    painter.setPen(QPen(QColor(200, 60, 50), 2));
    painter.drawPolyline(curve);
    const QFontMetrics metrics(painter.font());
    painter.setPen(Qt::black);
    // The hands axis: 0, round counts of hands, and the last hand with its word.
    const int baseline = plot.bottom() + metrics.ascent() + 3;
    painter.drawText(QPointF(plot.left(), baseline), "0");
    const QString hands = QString::fromStdString(CountText(n)) + " " + unit_;
    const double handsLeft = plot.right() - metrics.horizontalAdvance(hands);
    painter.drawText(QPointF(handsLeft, baseline), hands);
    double usedTo = plot.left() + metrics.horizontalAdvance("0") + 6;
    // Ticks less than one hand apart would repeat the same whole number on a very short trip.
    const double handStep = std::max(1.0, NiceStep(n, std::max(1, plot.width() / 70)));
    for (double hand = handStep; hand < n; hand += handStep) {
        const double x = plot.left() + plot.width() * hand / n;
        const QString tick = QString::fromStdString(CountText(std::lround(hand)));
        const double left = x - metrics.horizontalAdvance(tick) / 2.0;
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        if (left < usedTo || left + metrics.horizontalAdvance(tick) + 6 > handsLeft) continue;
        painter.drawText(QPointF(left, baseline), tick);
        usedTo = left + metrics.horizontalAdvance(tick) + 6;
    }
    // The chance axis: 0% and round percentages up to the top, with light grid lines.
    const double pctStep =
        NiceStep(most * 100.0, std::max(1, plot.height() / (2 * metrics.height())));
    painter.drawText(QPointF(2, plot.bottom()), "0%");
    // The step is added up in floating point; the 1e-9 keeps a line that should fall exactly on
    // the top from being lost to rounding.
    for (double pct = pctStep; pct <= most * 100.0 + 1e-9; pct += pctStep) {
        const double y = plot.bottom() - plot.height() * pct / (most * 100.0);
        // Stops at lines less than half a text line below the top of the plot, where the label
        // would stick out.
        if (y - metrics.height() < plot.top() - metrics.height() / 2.0) break;
        painter.setPen(QColor(225, 225, 225));
        painter.drawLine(QPointF(plot.left() + 1, y), QPointF(plot.right() - 1, y));
        painter.setPen(Qt::black);
        // As many decimals as the step needs: a step of 5 shows none, 0.5 shows one and 0.05 shows
        // two.
        const int decimals = pctStep >= 1.0 ? 0 : pctStep >= 0.1 ? 1 : 2;
        const QString tick = QString::number(pct, 'f', decimals) + QLatin1Char('%');
        painter.drawText(
            QPointF(plot.left() - 4 - metrics.horizontalAdvance(tick), y + metrics.ascent() / 2.0),
            tick);
    }
}

// rounds.deals decides whether rounds can be planned: when it is empty, the round box stays at its
// first choice and is disabled, so the player cannot pick a size that has no deals behind it.
BankrollDialog::BankrollDialog(const HandDistribution& hand, const QString& title, QWidget* parent,
                               std::string leftOut, RoundSource rounds)
    : QDialog(parent), hand_(hand), leftOut_(std::move(leftOut)), rounds_(std::move(rounds)) {
    setWindowTitle("Bankroll - " + title);
    const DialogUnits u(*this);
    auto* bankrollLabel = new QLabel("&Bankroll ($):", this);
    bankroll_ = new QLineEdit("100", this);
    bankrollLabel->setBuddy(bankroll_);
    byHands_ = new QRadioButton("&Hands:", this);
    hands_ = new QLineEdit("1000", this);
    byHours_ = new QRadioButton("H&ours:", this);
    hours_ = new QLineEdit("4", this);
    auto* at = new QLabel("at", this);
    speed_ = new QLineEdit(QString::number(kDefaultHandsPerHour), this);
    perHour_ = new QLabel("hands an hour", this);
    auto* roundLabel = new QLabel("Hands a ro&und:", this);
    roundHands_ = new QComboBox(this);
    for (const int n : kPlannerRoundChoices) roundHands_->addItem(QString::number(n), n);
    roundLabel->setBuddy(roundHands_);
    const int shown = roundHands_->findData(rounds_.handsPerRound);
    // findData gives -1 for a number of hands that is not offered; max turns that into the first
    // entry.
    roundHands_->setCurrentIndex(rounds_.deals ? std::max(shown, 0) : 0);
    roundHands_->setEnabled(static_cast<bool>(rounds_.deals));
    auto* group = new QButtonGroup(this);
    group->addButton(byHands_);
    group->addButton(byHours_);
    byHands_->setChecked(true);
    compute_ = new QPushButton("&Compute", this);
    compute_->setDefault(true);
    auto* close = new QPushButton("Close", this);
    figuresText_ = new QLabel(this);
    figuresText_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    figuresText_->setWordWrap(true);
    finalChart_ = new TripChart(TripChart::Kind::kFinalBankroll, this);
    brokeChart_ = new TripChart(TripChart::Kind::kBrokeByHand, this);

    PlaceControl(*bankrollLabel, u, 7, 9, 50, 10);
    PlaceControl(*bankroll_, u, 60, 7, 50, 13);
    PlaceControl(*byHands_, u, 7, 26, 50, 10);
    PlaceControl(*hands_, u, 60, 24, 50, 13);
    PlaceControl(*byHours_, u, 7, 43, 50, 10);
    PlaceControl(*hours_, u, 60, 41, 30, 13);
    PlaceControl(*at, u, 94, 43, 10, 10);
    PlaceControl(*speed_, u, 106, 41, 30, 13);
    PlaceControl(*perHour_, u, 140, 43, 55, 10);
    PlaceControl(*roundLabel, u, 7, 60, 50, 10);
    PlaceControl(*roundHands_, u, 60, 58, 50, 13);
    PlaceControl(*compute_, u, 7, 76, 60, 14);
    PlaceControl(*close, u, 72, 76, 60, 14);
    PlaceControl(*figuresText_, u, 7, 96, 190, 162);
    PlaceControl(*finalChart_, u, 202, 7, 250, 123);
    PlaceControl(*brokeChart_, u, 202, 135, 250, 123);
    SizeDialog(*this, u, 459, 265);

    connect(compute_, &QPushButton::clicked, this, &BankrollDialog::Compute);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* edit : {bankroll_, hands_, hours_, speed_}) {
        connect(edit, &QLineEdit::returnPressed, this, &BankrollDialog::Compute);
    }
    // A new round size changes the labels at once but not the figures, which stay as they were
    // until the next Compute.
    connect(roundHands_, &QComboBox::currentIndexChanged, this, [this] { ShowUnits(); });
    ShowUnits();
    // A plan of many rounds of many hands takes seconds: it waits for the player's Compute.
    if (roundHands_->currentData().toInt() > 1) {
        figuresText_->setText(QString("Press Compute to plan rounds of %1 hands.")
                                  .arg(roundHands_->currentData().toInt()));
    } else {
        Compute();
    }
}

// Above one hand a round, the count and the speed are in rounds; Compute reads the same box to
// choose its unit.
void BankrollDialog::ShowUnits() {
    const bool rounds = roundHands_->currentData().toInt() > 1;
    byHands_->setText(rounds ? "&Rounds:" : "&Hands:");
    perHour_->setText(rounds ? "rounds an hour" : "hands an hour");
}

// Makes the distribution of one round of `hands` hands at the table; `rounds` is the length of the
// trip. The first call fetches the deals through rounds_.deals and keeps them in deals_ for later
// calls. A false return comes with the reason in error.
bool BankrollDialog::RoundFor(int hands, long bankroll, int rounds, HandDistribution& round,
                              RoundMethod& method, std::string& error) {
    if (!dealsFetched_) {
        // One walk of the table; the same deals serve every round size after it.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool fetched = rounds_.deals(deals_, error);
        // Override cursors are stacked by Qt, so the wait cursor is taken back before the failure
        // return; otherwise it would stay on.
        QApplication::restoreOverrideCursor();
        if (!fetched) return false;
        // Set on success alone, so a failed walk is tried again at the next Compute.
        dealsFetched_ = true;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool made = MakeRoundForTrip(rounds_.table, rounds_.bet, rounds_.coin, deals_, hands,
                                       bankroll, rounds, round, method, error);
    QApplication::restoreOverrideCursor();
    return made;
}

// Reads and checks the edits, plans the trip and writes the text and charts. Each early return
// leaves a message in the text label, computed_ false and the charts empty, so figures of an
// earlier plan do not stand beside a refusal.
void BankrollDialog::Compute() {
    computed_ = false;
    // The charts must let go of figures_ before PlanTrip writes into it below.
    finalChart_->SetFigures(nullptr, hand_.coin);
    brokeChart_->SetFigures(nullptr, hand_.coin);
    double dollars = 0.0, count = 0.0;
    if (!ReadNumber(*bankroll_, dollars)) {
        figuresText_->setText("Enter the bankroll as a dollar amount.");
        return;
    }
    // The trip's hands are checked here, in the terms the player gave them (hands, or hours and
    // hands an hour), so the planner's own range never shows.
    const QString mostHands = QString::fromStdString(CountText(kMaxTripHands));
    const int perRound = roundHands_->currentData().toInt();
    const QString unit = perRound > 1 ? "rounds" : "hands";
    if (byHours_->isChecked()) {
        double hours = 0.0, speed = 0.0;
        if (!ReadNumber(*hours_, hours) || !ReadNumber(*speed_, speed)) {
            figuresText_->setText(
                QString("Enter the hours and the %1 played an hour as numbers.").arg(unit));
            return;
        }
        // The planner needs a whole count: 4 hours at 600 give 2400, and 1.5 hours at 333 give
        // 499.5, rounded to 500.
        count = std::round(hours * speed);
        if (count < 1 || count > kMaxTripHands) {
            figuresText_->setText(
                QString("The hours times the %1 an hour come to %2 %1; the planner takes 1 to "
                        "%3.")
                    .arg(
                        unit,
                        QString::fromStdString(CountText(static_cast<long>(std::min(count, 1e15)))),
                        mostHands));
            return;
        }
    } else if (!ReadNumber(*hands_, count) || count != std::floor(count) || count < 1 ||
               count > kMaxTripHands) {
        figuresText_->setText(
            QString("Enter the number of %1 as a whole number from 1 to %2.").arg(unit, mostHands));
        return;
    }
    // Part of a credit cannot be played and is dropped: 1.10 dollars at 0.25 are 4 credits. The
    // 1e-9 makes up for division error, as 0.30 / 0.10 comes out just under 3 and would otherwise
    // floor to 2.
    const double credits = std::floor(dollars / hand_.coin + 1e-9);
    // Compared while still a double, before the casts to long below.
    if (credits > static_cast<double>(kMaxTripBankroll)) {
        figuresText_->setText(QString("The planner takes a bankroll of at most %1 credits.")
                                  .arg(QString::fromStdString(CountText(kMaxTripBankroll))));
        return;
    }
    std::string error;
    HandDistribution round;
    RoundMethod method;
    if (perRound > 1) {
        // A plan for rounds first runs the one-hand plan with the same bankroll and count, which
        // gives the comparison rows their singleFigures_. The || stops at the first failure, so
        // error belongs to the step that failed.
        if (!PlanTrip(hand_, static_cast<long>(credits), static_cast<int>(count), singleFigures_,
                      error) ||
            !RoundFor(perRound, static_cast<long>(credits), static_cast<int>(count), round, method,
                      error)) {
            figuresText_->setText(QString::fromStdString(error));
            return;
        }
    }
    // From here planned carries the bet and the risk of what is played at once, while the return
    // and the top-line odds in the heading are still taken from the single hand.
    const HandDistribution& planned = perRound > 1 ? round : hand_;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool planOk =
        PlanTrip(planned, static_cast<long>(credits), static_cast<int>(count), figures_, error);
    QApplication::restoreOverrideCursor();
    if (!planOk) {
        figuresText_->setText(QString::fromStdString(error));
        return;
    }
    computed_ = true;
    const TripFigures& f = figures_;
    const double coin = hand_.coin;
    const LongRunRuin longRun = ComputeLongRunRuin(planned, f.bankroll);
    const double top = hand_.TopLineProbability();
    const auto row = [](const QString& name, const QString& value) {
        return "<tr><td>" + name + "</td><td align=right>&nbsp;&nbsp;" + value + "</td></tr>";
    };
    const QString trip = perRound > 1 ? QString("%1 rounds of %2 hands (%3 a round)")
                                            .arg(QString::fromStdString(CountText(f.hands)))
                                            .arg(perRound)
                                            .arg(Dollars(planned.bet, coin))
                                      : QString::fromStdString(CountText(f.hands)) + " hands";
    QString text =
        QString("<p>%1 (%2 credits) for %3. Return %4%, top line 1 hand in %5.</p>")
            .arg(Dollars(f.bankroll, coin), QString::fromStdString(CountText(f.bankroll)), trip,
                 QString::fromStdString(NumberText("%.2f", hand_.ReturnRatio() * 100)),
                 top > 0.0 ? QString::fromStdString(NumberText("%.0f", 1.0 / top))
                           : QString("never"));
    text += "<table>";
    text += row("<b>Chance of going broke</b>", "<b>" + Percent(f.brokeChance) + "</b>");
    text += row("Chance of ending ahead", Percent(f.aheadChance));
    text += row("Final bankroll, 5% point", Point(f.low5, coin));
    text += row("Final bankroll, median", Point(f.median, coin));
    text += row("Final bankroll, 95% point", Point(f.high95, coin));
    text += row("Chance of a top-line hit", Percent(f.topLineChance));
    text += row("Bankroll for under 5% broke", WholeDollars(std::ceil(f.bankrollFor5 * coin)));
    text += row("Bankroll for under 1% broke", WholeDollars(std::ceil(f.bankrollFor1 * coin)));
    text += row("Long-run risk of ruin",
                longRun.certain ? QString("certain") : Percent(longRun.chance));
    if (perRound > 1) {
        // How many times the one-hand bankroll a round needs: 5000 against 2000 credits gives
        // "2.50 x". A one-hand figure of 0 gives a dash instead of a division by zero.
        const auto times = [](long of, long to) {
            return to > 0
                       ? QString::fromStdString(NumberText("%.2f", static_cast<double>(of) / to)) +
                             " x"
                       : QString("-");
        };
        text += row("One hand a round, under 5%",
                    WholeDollars(std::ceil(singleFigures_.bankrollFor5 * coin)) + " (" +
                        times(f.bankrollFor5, singleFigures_.bankrollFor5) + ")");
        text += row("One hand a round, under 1%",
                    WholeDollars(std::ceil(singleFigures_.bankrollFor1 * coin)) + " (" +
                        times(f.bankrollFor1, singleFigures_.bankrollFor1) + ")");
    }
    text += "</table>";
    if (perRound > 1) {
        text += "<p>" + QString::number(perRound) +
                " hands a round need the bankrolls above, the one-hand ones times the factor; a "
                "top-line hit is one in any hand of a round. Round distribution: " +
                QString::fromStdString(RoundMethodText(method, round)).toHtmlEscaped() + ".</p>";
    }
    if (longRun.certain) {
        text +=
            "<p>The return is not over 100%: played on without end, every bankroll goes "
            "broke.</p>";
    } else {
        text += "<p>Played on without end: under 5% from " +
                WholeDollars(std::ceil(longRun.bankrollFor5 * coin)) + ", under 1% from " +
                WholeDollars(std::ceil(longRun.bankrollFor1 * coin)) + ".</p>";
    }
    // The label shows this text as HTML, so a < or & in the note has to be escaped to appear as
    // written.
    if (!leftOut_.empty())
        text += "<p><i>" + QString::fromStdString(leftOut_).toHtmlEscaped() + "</i></p>";
    figuresText_->setText(text);
    // The charts get the pointer back now that figures_ is complete; unit goes into the title and
    // axis of the broke chart.
    finalChart_->SetFigures(&figures_, coin, unit);
    brokeChart_->SetFigures(&figures_, coin, unit);
}

namespace {

// The game's table at its bet and coin, from the results file beside the settings file (the
// shipped one before the first run has installed it).
bool GameDistribution(const PokerGame& game, HandDistribution& hand, std::string& error) {
    // Set beforehand for the return on the next line, which has no other source for its message.
    error = "The settings file is not open.";
    if (game.files.store == nullptr) return false;
    std::string results = ResultsFileOf(game.files.settingsFile);
    std::error_code ec;
    // The error_code form does not throw; a path that cannot be examined counts as absent and
    // leads to the data directory's file.
    if (!std::filesystem::exists(results, ec)) {
        results =
            (std::filesystem::path(DataDirectoryOf(game.files.settingsFile)) / "Game Analyses.114")
                .string();
    }
    return ReadHandDistribution(*game.files.store, results, game.ident.gameName,
                                game.ident.activeTable, game.rules->payTable, game.settings.bet,
                                game.settings.coinValue, hand, error);
}

}  // namespace

// Plans a trip as long as the session and tells whether its net result lies within the middle 90%
// of best play. Returns an empty string when there are no hands, too many, no distribution or no
// plan.
QString SessionAgainstBestPlay(const PokerGame& game) {
    const Counters& session = game.stats.session;
    const long hands = session.handsPlayed;
    HandDistribution hand;
    std::string error;
    if (hands < 1 || hands > kMaxSessionHands || !GameDistribution(game, hand, error)) return {};
    // A bankroll that cannot go broke in the session: the net result alone.
    const long bankroll = (hands + 1) * hand.bet;
    TripFigures f;
    if (!PlanTrip(hand, bankroll, static_cast<int>(hands), f, error)) return {};
    const long net = session.creditsWon - session.creditsPlayed;
    const auto signedCredits = [](long credits) {
        return (credits > 0 ? QString("+") : QString()) +
               QString::fromStdString(CountText(credits));
    };
    // Double-up credits are left out: the distribution knows only the hands.
    QString where = "inside";
    // With a bankroll of 1005 and a 5% point of 705 the lower limit is -300, so a net of -350 is
    // "below".
    if (net < f.low5.credits - bankroll) where = "below";
    // When the 95% point is just a lower bound, a higher net result does not prove the session
    // above it, and the word stays "inside".
    if (f.high95.exact && net > f.high95.credits - bankroll) where = "above";
    return QString(
               "This session: %1 credits in %2 hands. At best play 90% end between %3 and "
               "%4%5 credits (yours is %6).")
        .arg(signedCredits(net), QString::fromStdString(CountText(hands)),
             signedCredits(f.low5.credits - bankroll), f.high95.exact ? "" : "at least ",
             signedCredits(f.high95.credits - bankroll), where);
}

// Opens the planner for the game's current table, bet and coin, and returns when it is closed. If
// the distribution cannot be read, the reason is shown and no dialog opens.
void ShowBankrollPlanner(const PokerGame& play, QWidget* parent) {
    HandDistribution hand;
    std::string error;
    if (!GameDistribution(play, hand, error)) {
        QMessageBox::information(parent, "Bankroll", QString::fromStdString(error));
        return;
    }
    const QString title = QString("%1(%2), %3 coins of %4")
                              .arg(QString::fromStdString(play.ident.gameName))
                              .arg(play.ident.activeTable)
                              .arg(play.settings.bet)
                              .arg(Dollars(1, play.settings.coinValue));
    RoundSource rounds;
    // For a game without multi-hand play rounds.deals stays empty, which makes the dialog disable
    // its round box.
    if (MultiPlayAllowed(play)) {
        rounds.table = play.rules->payTable;
        rounds.bet = play.settings.bet;
        rounds.coin = play.settings.coinValue;
        rounds.handsPerRound = HandsPerRound(play);
        // The deals are not fetched here but when the dialog first plans a round. The lambda holds
        // play by reference, which works because exec() below ends before this function returns; a
        // dialog that outlived the call would need its own copy.
        rounds.deals = [&play](std::vector<DealDraws>& deals, std::string& why) {
            return RoundDealsOf(play, deals, why);
        };
    }
    BankrollDialog dialog(hand, title, parent, BonusRoundsLeftOut(play.rules->payTable),
                          std::move(rounds));
    dialog.exec();
}

}  // namespace quintor
