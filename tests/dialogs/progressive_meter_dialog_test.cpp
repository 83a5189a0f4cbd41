// The Progressive Meter dialog's reading of what the player typed: amounts with or without the
// dollar sign and thousands commas, two decimals at most, within their ranges.
#include "dialogs/progressive_meter_dialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "qt_app.h"

namespace quintor {
namespace {

TEST(ProgressiveMeterDialog, ReadsWhatThePlayerTypedAndRefusesTheRest) {
    struct Case {
        const char* meter;
        const char* reset;
        const char* share;
        bool ok;
        double meterDollars;
        int share100;  // hundredths of a percent
        const char* why;
    };
    const Case cases[] = {
        {"1,220.00", "500", "1.5", true, 1220.0, 150, ""},
        {"$4,512.75", "0", "0", true, 4512.75, 0, ""},
        {" 50000 ", "50000.00", "10", true, 50000.0, 1000, ""},
        {"50000.01", "0", "1", false, 0, 0, "The meter"},
        {"-5", "0", "1", false, 0, 0, "The meter"},
        {"12.345", "0", "1", false, 0, 0, "The meter"},
        {"1e3", "0", "1", false, 0, 0, "The meter"},
        {"", "0", "1", false, 0, 0, "The meter"},
        {"1000", "abc", "1", false, 0, 0, "The reset value"},
        {"1000", "1.2.3", "1", false, 0, 0, "The reset value"},
        {"1000", "500", "10.01", false, 0, 0, "The share of each bet"},
        {"1000", "500", "nan", false, 0, 0, "The share of each bet"},
    };
    testing_dialogs::App();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meter + std::string("|") + c.reset + "|" + c.share);
        ProgressiveMeter m;
        QString why;
        EXPECT_EQ(ParseMeter(true, c.meter, c.reset, c.share, m, why), c.ok);
        if (c.ok) {
            EXPECT_TRUE(m.on);
            EXPECT_EQ(m.micros, MeterMicrosOf(c.meterDollars));
            EXPECT_EQ(m.share, c.share100);
        } else {
            EXPECT_TRUE(why.startsWith(QString::fromLatin1(c.why))) << why.toStdString();
        }
    }
}

// The dialog opens on the machine's meter and OK gives back what was typed.
TEST(ProgressiveMeterDialog, OpensOnTheMeterAndTakesTheEdits) {
    testing_dialogs::App();
    ProgressiveMeter meter;
    meter.on = true;
    meter.micros = MeterMicrosOf(1234.5678);
    meter.resetMicros = MeterMicrosOf(750.0);
    meter.share = 125;
    ProgressiveMeterDialog dialog(meter, "Jacks or Better 7/5", 0.25);
    EXPECT_EQ(dialog.MeterEdit()->text(), QStringLiteral("1234.56"));
    EXPECT_EQ(dialog.ResetEdit()->text(), QStringLiteral("750.00"));
    EXPECT_EQ(dialog.ShareEdit()->text(), QStringLiteral("1.25"));
    // OK on the meter as shown keeps its shares of a cent; a new meter is taken as typed.
    dialog.ShareEdit()->setText(QStringLiteral("2"));
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.Meter().micros, meter.micros);
    EXPECT_EQ(dialog.Meter().share, 200);
    dialog.MeterEdit()->setText(QStringLiteral("2,000"));
    dialog.ShareEdit()->setText(QStringLiteral("1.25"));
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Meter().micros, MeterMicrosOf(2000.0));
    EXPECT_EQ(dialog.Meter().resetMicros, MeterMicrosOf(750.0));
    EXPECT_EQ(dialog.Meter().share, 125);
    EXPECT_EQ(MeterRoyalCredits(dialog.Meter().micros, 0.25), 8000);
}

}  // namespace
}  // namespace quintor
