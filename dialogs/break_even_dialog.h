#pragma once

// "Break-Even Meter": for the table shown in Game Analysis, the least progressive royal meter at
// which best play returns 100%, with the strategy re-optimised at every meter and keeping the
// fixed table's strategy, the strategy's steps, and a chart of the return against the meter from
// the fixed royal to twice the break-even. The figures come computed (BreakEvenView); the dialog
// only shows them.

#include <QDialog>
#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace quintor {

struct BreakEvenPoint {
    double meter = 0.0;  // dollars
    double returnPct = 0.0;
    double fixedStrategyPct = 0.0;
};

struct BreakEvenView {
    std::string title;                   // the game, table and coin
    std::string text;                    // the meters and the steps, a line each
    std::vector<BreakEvenPoint> points;  // ascending meters
    double fixedRoyal = 0.0;             // dollars
    double breakEven = -1.0;             // dollars; below 0: no meter returns 100%
    double fixedStrategyBreakEven = -1.0;
};

// The chart: return (%) against the meter ($), the re-optimised return as a solid line, the fixed
// strategy's dashed, 100% and the two break-even meters marked.
class ReturnChart final : public QWidget {
    Q_OBJECT
  public:
    explicit ReturnChart(const BreakEvenView& view, QWidget* parent = nullptr);
    QSize sizeHint() const override { return QSize(560, 300); }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const BreakEvenView& view_;
};

class BreakEvenDialog final : public QDialog {
    Q_OBJECT
  public:
    explicit BreakEvenDialog(BreakEvenView view, QWidget* parent = nullptr);

    QString ReportText() const;
    const ReturnChart* Chart() const { return chart_; }
    QPushButton* OkButton() const { return ok_; }

  private:
    BreakEvenView view_;
    QPlainTextEdit* text_;
    ReturnChart* chart_;
    QPushButton* ok_;
};

}  // namespace quintor
