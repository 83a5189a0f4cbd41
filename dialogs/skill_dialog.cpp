/*
 * Builds a read-only view of a player's skill records: two sortable tables of rule misses, a table
 * of luck figures and a painted bar chart. The SkillDialog constructor does all the reading. It
 * copies the figures into table cells and hands the chart its own list of sessions, so the game is
 * not needed afterwards and later play does not change an open window. The rule tables carry each
 * number twice, as text to show and as a value to sort by.
 */
#include "dialogs/skill_dialog.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "play/poker_game.h"
#include "play/skill_text.h"

namespace quintor {

namespace {

// Text cells of numbers sort by the number they stand for.
class SortedByNumber final : public QTableWidgetItem {
  public:
    using QTableWidgetItem::QTableWidgetItem;
    // Compares the numbers stored under UserRole when both cells have one, else the texts. As text
    // "10.0" would sort before "9.5"; as numbers it comes after. The rule names are plain items
    // and sort by text.
    bool operator<(const QTableWidgetItem& other) const override {
        const QVariant a = data(Qt::UserRole), b = other.data(Qt::UserRole);
        if (a.isValid() && b.isValid()) return a.toDouble() < b.toDouble();
        return QTableWidgetItem::operator<(other);
    }
};

// Stores the unrounded value for sorting, so two costs that both show as 0.0001 still sort by
// their true size. The table takes ownership of the item in setItem.
QTableWidgetItem* Figure(double value, int decimals) {
    auto* item = new SortedByNumber(decimals == 0 ? QString::number(static_cast<qlonglong>(value))
                                                  : QString::number(value, 'f', decimals));
    item->setData(Qt::UserRole, value);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Used for both the all-time and the session tally, so the two tabs have the same columns and the
// same first order.
QTableWidget* RuleTable(const std::map<std::string, RuleTally>& rules, QWidget* parent) {
    auto* table = new QTableWidget(0, 5, parent);
    table->setHorizontalHeaderLabels({QStringLiteral("Rule"), QStringLiteral("Faced"),
                                      QStringLiteral("Missed"), QStringLiteral("Miss rate %"),
                                      QStringLiteral("Cost ($)")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    const std::vector<RuleRow> rows = CostliestFirst(rules);
    table->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const RuleRow& row = rows[static_cast<std::size_t>(r)];
        table->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.rule)));
        table->setItem(r, 1, Figure(static_cast<double>(row.tally.faced), 0));
        table->setItem(r, 2, Figure(static_cast<double>(row.tally.missed), 0));
        // MissRate gives a fraction, so 0.125 shows as 12.5.
        table->setItem(r, 3, Figure(100.0 * MissRate(row.tally), 1));
        table->setItem(r, 4, Figure(row.tally.cost, 4));
    }
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c) {
        table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    // Sorting is turned on only after the last cell is set. With it on during the filling, a new
    // cell could move its row, and the rest of that row's cells would land on another rule.
    table->setSortingEnabled(true);
    // Column 4 is the cost; this also puts the sort arrow on its header.
    table->sortByColumn(4, Qt::DescendingOrder);
    return table;
}

}  // namespace

SkillChart::SkillChart(std::vector<SessionSkill> sessions, QWidget* parent)
    : QWidget(parent), sessions_(std::move(sessions)) {
    setMinimumHeight(150);
}

// Redraws everything from the widget's current size, palette and font, so a resize or a theme
// change needs no stored layout.
void SkillChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm(font());
    // The left margin holds the axis labels, measured for a number as wide as "0000.00".
    const int left = fm.horizontalAdvance(QStringLiteral("0000.00")) + 8;
    const int top = fm.height() + 4, bottom = height() - fm.height() - 6, right = width() - 8;
    p.setPen(palette().text().color());
    p.drawText(QRect(0, 0, width(), top), Qt::AlignCenter,
               QStringLiteral("Cost against best play per 100 hands ($), by session"));
    p.drawLine(left, top, left, bottom);
    p.drawLine(left, bottom, right, bottom);
    if (sessions_.empty()) {
        p.drawText(QRect(left, top, right - left, bottom - top), Qt::AlignCenter,
                   QStringLiteral("No session graded yet"));
        return;
    }
    // The costliest session sets the scale: its bar fills the full height and the others are drawn
    // in proportion.
    double most = 0.0;
    for (const SessionSkill& s : sessions_) most = std::max(most, CostPerHundredHands(s));
    // When no session has cost anything, a scale of 1 avoids a division by zero and the bars come
    // out with no height.
    if (most <= 0.0) most = 1.0;
    p.drawText(QRect(0, top - fm.height() / 2, left - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(most, 'f', 2));
    p.drawText(QRect(0, bottom - fm.height() / 2, left - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    const int n = static_cast<int>(sessions_.size());
    // The empty list has returned above, so n is at least 1 here.
    const double slot = static_cast<double>(right - left) / n;
    for (int i = 0; i < n; ++i) {
        const double value = CostPerHundredHands(sessions_[static_cast<std::size_t>(i)]);
        // With 100 pixels between top and bottom, a cost of 2 against a highest cost of 4 gives a
        // bar of 50.
        const int h = static_cast<int>((bottom - top) * value / most);
        // The bar takes the middle 70 percent of its slot: a slot of 40 pixels leaves 6 before it
        // and gives it 28.
        const int x = left + static_cast<int>(slot * i + slot * 0.15);
        // With many sessions the slot shrinks below a few pixels; the bar still keeps 2 so it can
        // be seen.
        const int w = std::max(2, static_cast<int>(slot * 0.7));
        p.fillRect(QRect(x, bottom - h, w, h), QColor(0x2a, 0x6f, 0xb8));
        // Up to 12 sessions are each numbered; beyond that the numbers are thinned so they do not
        // run together. For 30 sessions the step is 30 / 12 + 1 = 3, which labels 1, 4, 7 and so
        // on up to 28.
        if (n <= 12 || i % (n / 12 + 1) == 0) {
            p.drawText(QRect(x - 10, bottom + 2, w + 20, fm.height()), Qt::AlignCenter,
                       QString::number(i + 1));
        }
    }
}

SkillDialog::SkillDialog(const PokerGame& game, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Skill"));
    setModal(true);
    const SkillRecords& skill = game.skill;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("%1, table %2: misses by rule of the strategy card, the costliest first")
            .arg(QString::fromStdString(game.ident.gameName))
            .arg(game.ident.activeTable),
        this));
    tabs_ = new QTabWidget(this);
    allTime_ = RuleTable(skill.rules, tabs_);
    session_ = RuleTable(skill.sessionRules, tabs_);
    tabs_->addTab(allTime_, QStringLiteral("All time"));
    tabs_->addTab(session_, QStringLiteral("This session"));
    // The stretch factors share spare height 5 to 2 between the tabs and the chart; the luck table
    // has a fixed height and takes none.
    layout->addWidget(tabs_, 5);

    // Both lists must hold the same lines in the same order: the loop below takes its labels and
    // row count from `all` and reads `now` at the same index.
    const std::vector<LuckLine> all = LuckLines(skill.luck);
    const std::vector<LuckLine> now = LuckLines(skill.sessionLuck);
    luck_ = new QTableWidget(static_cast<int>(all.size()), 2, this);
    luck_->setHorizontalHeaderLabels({QStringLiteral("Session"), QStringLiteral("All time")});
    luck_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    luck_->verticalHeader()->setDefaultSectionSize(luck_->fontMetrics().height() + 6);
    for (int r = 0; r < static_cast<int>(all.size()); ++r) {
        const auto at = static_cast<std::size_t>(r);
        luck_->setVerticalHeaderItem(r,
                                     new QTableWidgetItem(QString::fromStdString(all[at].label)));
        for (int c = 0; c < 2; ++c) {
            auto* item = new QTableWidgetItem(
                QString::fromStdString(c == 0 ? now[at].value : all[at].value));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            luck_->setItem(r, c, item);
        }
    }
    luck_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Header, rows and 4 pixels more: the rows share one default height, so the first one's height
    // times the count shows them all without scrolling.
    luck_->setFixedHeight(luck_->horizontalHeader()->sizeHint().height() +
                          luck_->rowHeight(0) * luck_->rowCount() + 4);
    layout->addWidget(new QLabel(QStringLiteral("Luck against skill"), this));
    layout->addWidget(luck_);

    chart_ = new SkillChart(SessionsToKeep(skill), this);
    layout->addWidget(chart_, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    close_ = new QPushButton(QStringLiteral("Close"), this);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    resize(620, 640);
}

}  // namespace quintor
