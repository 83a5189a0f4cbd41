#pragma once

// "Skill": the player's records of the play game's game and table. The misses by strategy-card
// rule (faced, missed, miss rate, cost), for all time and for the session, the costliest first and
// sortable by any column; luck against skill for the session and all time; and a chart of the
// cost against best play per hundred hands over the sessions, so progress shows. It reads the
// machine's records and writes nothing.

#include <QDialog>
#include <QWidget>
#include <vector>

#include "play/skill_record.h"

class QPushButton;
class QTableWidget;
class QTabWidget;

namespace quintor {

struct PokerGame;

// The chart: one bar per session, its height the cost per hundred hands.
class SkillChart final : public QWidget {
    Q_OBJECT
  public:
    explicit SkillChart(std::vector<SessionSkill> sessions, QWidget* parent = nullptr);
    const std::vector<SessionSkill>& Sessions() const { return sessions_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<SessionSkill> sessions_;
};

class SkillDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit SkillDialog(const PokerGame& game, QWidget* parent = nullptr);

    QTableWidget* AllTimeTable() const { return allTime_; }
    QTableWidget* SessionTable() const { return session_; }
    QTableWidget* LuckTable() const { return luck_; }
    SkillChart* Chart() const { return chart_; }
    QTabWidget* Tabs() const { return tabs_; }
    QPushButton* CloseButton() const { return close_; }

  private:
    QTabWidget* tabs_;
    QTableWidget* allTime_;
    QTableWidget* session_;
    QTableWidget* luck_;
    SkillChart* chart_;
    QPushButton* close_;
};

}  // namespace quintor
