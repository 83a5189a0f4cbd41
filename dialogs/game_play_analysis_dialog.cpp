#include "dialogs/game_play_analysis_dialog.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/bankroll_dialog.h"
#include "dialogs/dialog_units.h"
#include "dialogs/report_pane.h"
#include "play/error_log_text.h"
#include "play/poker_game.h"
#include "play/skill_text.h"

namespace quintor {

namespace {

constexpr int kHandsPane = 2141;
constexpr int kCreditsPane = 2142;
constexpr int kErrorsPane = 2143;
constexpr int kPayTablePane = 2144;
constexpr int kRulesPane = 2146;
// The rules pane's band below the four panes, in dialog units.
constexpr int kRulesBand = 70;
constexpr int kModeButtonIds[3] = {2127, 2128, 2129};
constexpr const char* kModeTexts[3] = {"Hands", "Frequency", "% of Return"};
constexpr PayTablePaneMode kModes[3] = {PayTablePaneMode::kHands, PayTablePaneMode::kFrequency,
                                        PayTablePaneMode::kPercentOfReturn};

QGroupBox* Group(QWidget& dialog, const DialogUnits& units, const char* title, int x, int y,
                 int width, int height) {
    auto* group = new QGroupBox(QString::fromLatin1(title), &dialog);
    PlaceControl(*group, units, x, y, width, height);
    return group;
}

std::size_t ModeIndex(PayTablePaneMode mode) {
    for (std::size_t i = 0; i < 3; ++i) {
        if (kModes[i] == mode) return i;
    }
    return 0;
}

}  // namespace

GamePlayAnalysisDialog::GamePlayAnalysisDialog(const PokerGame& game, QWidget* parent,
                                               bool errorsByRule)
    : QDialog(parent), game_(game) {
    setWindowTitle(QStringLiteral("Game Play Analysis"));
    setModal(true);
    const DialogUnits units(*this);
    const int band = errorsByRule ? kRulesBand : 0;
    SizeDialog(*this, units, 510, 238 + band);

    // The frames first, so that the panes lie on top of them.
    QGroupBox* handsBox = Group(*this, units, "Hands", 4, 1, 251, 71);
    QGroupBox* creditsBox = Group(*this, units, "Credits", 4, 73, 251, 71);
    QGroupBox* errorsBox = Group(*this, units, "Errors", 3, 144, 252, 69);
    QGroupBox* payTableBox = Group(*this, units, "Pay Table", 260, 1, 247, 162);
    QGroupBox* displayBox = Group(*this, units, "Display", 348, 166, 76, 47);
    QGroupBox* rulesBox = errorsByRule
                              ? Group(*this, units, "Logged Errors by Rule", 3, 214, 504, band - 3)
                              : nullptr;

    hands_ = MakeReportPane(*this, units, kHandsPane, 6, 11, 246, 58, true);
    credits_ = MakeReportPane(*this, units, kCreditsPane, 6, 83, 246, 58, true);
    errors_ = MakeReportPane(*this, units, kErrorsPane, 6, 153, 246, 57, true);
    payTable_ = MakeReportPane(*this, units, kPayTablePane, 263, 12, 240, 147, true);
    if (errorsByRule) {
        rules_ = MakeReportPane(*this, units, kRulesPane, 6, 224, 498, band - 16, true);
    }

    for (std::size_t i = 0; i < 3; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(kModeTexts[i]), this);
        button->setObjectName(QString::number(kModeButtonIds[i]));
        PlaceControl(*button, units, 354, 177 + 10 * static_cast<int>(i), 57, 10);
        const PayTablePaneMode mode = kModes[i];
        connect(button, &QRadioButton::clicked, this, [this, mode] { ShowPayTable(mode); });
        modeButtons_[i] = button;
    }

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("1"));
    PlaceControl(*ok_, units, 230, 218 + band, 50, 14);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    session_ = new QLabel(SessionAgainstBestPlay(game_), this);
    session_->setWordWrap(true);
    PlaceControl(*session_, units, 4, 214 + band, 222, 22);

    // Two stops shared by the four panes, from the Hands pane's text width: at 65% of it and at
    // 65% + 35%, in units a third wider than the dialog's (the system font's quarter character
    // against the dialog font's). In the dialog's own units the second stop would fall on the
    // right edge and push every game figure onto a line of its own; this way the columns stand at
    // about a half and three quarters of the pane.
    const int width = units.UnitsFromPixels(ReportTextWidth(*hands_)) * 3 / 4;
    const int first = width * 65 / 100;
    const std::vector<int> stops{first, first + width * 35 / 100};
    for (QPlainTextEdit* pane : {hands_, credits_, errors_, payTable_}) {
        SetTabStops(*pane, units, stops);
    }

    errors_->setToolTip(QStringLiteral(
        "Play errors: the hands held worse than best play (checked in Warning and AutoHold "
        "modes). Best Play Return: what best play returns on average over the hands checked, "
        "summed, in dollars; Your Return: the same for your holds. Cost of Play Errors: the "
        "difference. Pct Return: your return in percent of best play's. Cost in Coins: the cost "
        "in coins of the machine's coin value."));
    SetReportText(*hands_, HandsPaneText(game_));
    SetReportText(*credits_, CreditsPaneText(game_));
    SetReportText(*errors_, ErrorsPaneText(game_));
    if (rules_ != nullptr) {
        // The rule's place and name take most of the line; errors and cost stand at the right.
        const int rulesWidth = units.UnitsFromPixels(ReportTextWidth(*rules_));
        SetTabStops(*rules_, units, {rulesWidth * 70 / 100, rulesWidth * 84 / 100});
        SetReportText(*rules_, ErrorsPerRuleText(game_) + "\r\n\r\n" +
                                   LuckPaneText(game_.skill.sessionLuck, game_.skill.luck));
    }
    ShowPayTable(PayTablePaneMode::kHands);

    // Qt layouts over the placed controls: the dialog opens at its size and grows, the panes
    // with it, in the placed proportions; a pane shows a scroll bar only while the window is
    // smaller than its lines.
    const auto lines = [](const QPlainTextEdit& pane) {
        return static_cast<int>(pane.toPlainText().count(QLatin1Char('\n'))) + 1;
    };
    for (QPlainTextEdit* pane : {hands_, credits_, errors_, payTable_}) {
        pane->setMinimumHeight(3 * QFontMetrics(pane->font()).lineSpacing());
    }
    const auto into = [](QGroupBox* box, QWidget* pane) {
        auto* inside = new QVBoxLayout(box);
        inside->setContentsMargins(3, 3, 3, 3);
        inside->addWidget(pane);
    };
    into(handsBox, hands_);
    into(creditsBox, credits_);
    into(errorsBox, errors_);
    into(payTableBox, payTable_);
    auto* modes = new QVBoxLayout(displayBox);
    for (QRadioButton* b : modeButtons_) modes->addWidget(b);
    auto* left = new QVBoxLayout;
    left->addWidget(handsBox, lines(*hands_));
    left->addWidget(creditsBox, lines(*credits_));
    left->addWidget(errorsBox, lines(*errors_));
    auto* display = new QHBoxLayout;
    display->addStretch(1);
    display->addWidget(displayBox);
    display->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(payTableBox, 1);
    right->addLayout(display);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 251);
    columns->addLayout(right, 247);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(units.X(3), units.Y(1), units.X(3), units.Y(2));
    layout->setSpacing(units.Y(1));
    layout->addLayout(columns, 1);
    if (rulesBox != nullptr) {
        rules_->setMinimumHeight(2 * QFontMetrics(rules_->font()).lineSpacing());
        into(rulesBox, rules_);
        layout->addWidget(rulesBox);
    }
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(session_, 1);
    ok_->setMinimumSize(units.Size(50, 14));
    bottom->addWidget(ok_);
    bottom->addStretch(1);
    layout->addLayout(bottom);
    const QSize opening = size();
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(opening.expandedTo(minimumSizeHint()));
    ok_->setFocus();
}

QRadioButton* GamePlayAnalysisDialog::ModeButton(PayTablePaneMode mode) const {
    return modeButtons_[ModeIndex(mode)];
}

void GamePlayAnalysisDialog::ShowPayTable(PayTablePaneMode mode) {
    mode_ = mode;
    for (std::size_t i = 0; i < 3; ++i) modeButtons_[i]->setChecked(kModes[i] == mode);
    SetReportText(*payTable_, PayTablePaneText(game_, mode));
}

void ShowGamePlayAnalysis(const PokerGame& game, QWidget* parent, bool errorsByRule) {
    GamePlayAnalysisDialog dialog(game, parent, errorsByRule);
    dialog.exec();
}

}  // namespace quintor
