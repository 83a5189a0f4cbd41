#pragma once

// "Bankroll": the trip planner for the game being played. The player gives a bankroll in dollars
// and a number of hands, or hours at a number of hands per hour; the dialog shows the chance of
// going broke, of ending ahead and of a top-line hit, the final bankroll's 5%, median and 95%
// points, the bankrolls that keep the chance of going broke under 5% and 1%, the long-run risk,
// and two charts: the final bankroll's distribution and the chance of going broke against the hand
// count. The figures come from the stored analysis of the game's table; nothing is written.
// On a table the machine plays rounds of several hands on, "Hands a round" plans rounds instead:
// the trip counts rounds, each the deal's best hold drawn once per hand (MakeRoundForTrip over
// the deals of a walk of the table, run the first time a round is planned), and the figures end
// with the one-hand bankrolls for the same risks. Opened at more than one hand a round, it waits
// for Compute, since such a plan takes seconds.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "analysis/hand_distribution.h"
#include "analysis/round_distribution.h"
#include "analysis/trip_planner.h"
#include "game/pay_table.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quintor {

struct PokerGame;

// One of the dialog's two charts, drawn with QPainter.
class TripChart final : public QWidget {
  public:
    enum class Kind { kFinalBankroll, kBrokeByHand };
    TripChart(Kind kind, QWidget* parent);
    // unit names what the trip counts ("hands", "rounds").
    void SetFigures(const TripFigures* figures, double coin, const QString& unit = "hands");

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintFinal(class QPainter& painter, const QRect& plot) const;
    void PaintBroke(class QPainter& painter, const QRect& plot) const;

    Kind kind_;
    const TripFigures* figures_ = nullptr;
    double coin_ = 0.25;
    QString unit_ = "hands";
};

// What the dialog needs to plan rounds of several hands: the table at its bet and coin, the hand
// count shown first, and the deals' best-hold draws, fetched once when first asked for.
struct RoundSource {
    PayTable table;
    int bet = 5;
    double coin = 0.25;
    int handsPerRound = 1;
    std::function<bool(std::vector<DealDraws>& deals, std::string& error)> deals;
};

// The hand counts the dialog offers a round.
inline constexpr int kPlannerRoundChoices[] = {1, 3, 5, 10, 50, 100};

class BankrollDialog final : public QDialog {
    Q_OBJECT
  public:
    // title names the game, table, bet and coin; leftOut, when not empty, says what the figures
    // leave out (the table's bonus rounds) below them.
    // rounds: without a deals source the trip is of single hands and "Hands a round" stays 1.
    BankrollDialog(const HandDistribution& hand, const QString& title, QWidget* parent = nullptr,
                   std::string leftOut = {}, RoundSource rounds = {});

    QLineEdit* BankrollEdit() const { return bankroll_; }
    QLineEdit* HandsEdit() const { return hands_; }
    QLineEdit* HoursEdit() const { return hours_; }
    QLineEdit* SpeedEdit() const { return speed_; }
    QRadioButton* ByHoursButton() const { return byHours_; }
    QRadioButton* ByHandsButton() const { return byHands_; }
    QPushButton* ComputeButton() const { return compute_; }
    QComboBox* RoundHandsBox() const { return roundHands_; }
    QLabel* FiguresLabel() const { return figuresText_; }
    const TripFigures& Figures() const { return figures_; }

  public slots:
    // Reads the inputs and computes; a bad input shows its reason in place of the figures.
    void Compute();

  private:
    // The round's distribution for the trip, or false with the reason in `error`.
    bool RoundFor(int hands, long bankroll, int rounds, HandDistribution& round,
                  RoundMethod& method, std::string& error);
    void ShowUnits();

    HandDistribution hand_;
    std::string leftOut_;
    RoundSource rounds_;
    std::vector<DealDraws> deals_;
    bool dealsFetched_ = false;
    TripFigures figures_;
    TripFigures singleFigures_;
    bool computed_ = false;
    QLineEdit* bankroll_;
    QLineEdit* hands_;
    QLineEdit* hours_;
    QLineEdit* speed_;
    QRadioButton* byHands_;
    QRadioButton* byHours_;
    QLabel* perHour_;
    QComboBox* roundHands_;
    QPushButton* compute_;
    QLabel* figuresText_;
    TripChart* finalChart_;
    TripChart* brokeChart_;
};

// The session of `game` against best play: its hands and net credits, and the range that 90% of
// sessions of as many hands end in at best play (their 5% and 95% points), from the stored
// analysis. Empty when there is no session, more than kMaxSessionHands hands or no analysis.
inline constexpr int kMaxSessionHands = 20'000;
QString SessionAgainstBestPlay(const PokerGame& game);

// Analyze > Bankroll: the planner for the play game's table, bet and coin; a message when the
// table has no usable stored analysis.
void ShowBankrollPlanner(const PokerGame& play, QWidget* parent);

}  // namespace quintor
