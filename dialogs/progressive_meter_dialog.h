#pragma once

// "Progressive Meter": the progressive royal of the table being played. A check box turns the
// meter on; the meter and its reset value in dollars, and the share of each bet that feeds it in
// percent. OK takes the values only when each is a number in its range.

#include <QDialog>
#include <string>

#include "play/progressive_meter.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quintor {

// The edits' texts as a meter: false, with the reason in `why`, when one is not a number in range
// (dollars 0 to kMaxMeterDollars, the share 0 to kMaxMeterShare / 100 percent).
bool ParseMeter(bool on, const QString& meter, const QString& reset, const QString& share,
                ProgressiveMeter& out, QString& why);

class ProgressiveMeterDialog final : public QDialog {
    Q_OBJECT
  public:
    // `table` names the game and table ("Jacks or Better 7/5"); `coinValue` is the machine's coin,
    // for the credits line.
    ProgressiveMeterDialog(const ProgressiveMeter& meter, const std::string& table,
                           double coinValue, QWidget* parent = nullptr);

    // The meter OK accepted; the one given until then.
    const ProgressiveMeter& Meter() const { return meter_; }

    QCheckBox* OnBox() const { return on_; }
    QLineEdit* MeterEdit() const { return meterEdit_; }
    QLineEdit* ResetEdit() const { return resetEdit_; }
    QLineEdit* ShareEdit() const { return shareEdit_; }
    QPushButton* OkButton() const { return ok_; }
    int refusals = 0;

  public slots:
    void accept() override;

  private:
    void ShowCredits();

    ProgressiveMeter meter_;
    double coinValue_;
    QCheckBox* on_;
    QLineEdit* meterEdit_;
    QLineEdit* resetEdit_;
    QLineEdit* shareEdit_;
    QLabel* credits_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace quintor
