// Settings, money and statistics in the game file, moved by the rows of play/record_codec.h, which
// check every value read (the choices are listed with LoadSettings in the header).
#include "play/game_settings.h"

#include <cmath>
#include <string>

#include "play/error_log_text.h"
#include "play/record_codec.h"
#include "play/skill_rows.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

constexpr double kCoinTolerance = 0.005;

// Each table of a game has a section of its own: table 2 of "Some Game" uses "Some Game(2)".
std::string StatsSectionOf(const GameIdentity& ident) {
    return ident.gameName + "(" + std::to_string(ident.activeTable) + ")";
}

// A stored coin counts when it is within half a cent of one of the four coins (the file holds it as
// "%3.2f"); anything else is the dollar coin.
double CheckedCoin(double value) {
    for (const double coin : kCoinValues) {
        // Returns the listed coin and not the value read, so a stored 0.253 becomes exactly 0.25.
        // ConvertCoin relies on this when it compares for equality. A value that is no number
        // fails every comparison and ends as the dollar coin.
        if (std::fabs(value - coin) < kCoinTolerance) return coin;
    }
    return 1.00;
}

int CentsOfCoin(double coin) {
    return static_cast<int>(std::lround(coin * 100.0));
}

// Credits of one coin in credits of another, to the nearest credit (halves away from zero).
long AtCoin(long credits, int fromCents, int toCents) {
    const long long cents = static_cast<long long>(credits) * fromCents;
    const long long half = toCents / 2;
    return static_cast<long>(cents >= 0 ? (cents + half) / toCents : -((-cents + half) / toCents));
}

void CountersAtCoin(Counters& c, int fromCents, int toCents) {
    for (long Counters::*field :
         {&Counters::creditsWon, &Counters::creditsPlayed, &Counters::dblUpCredits,
          &Counters::bonusCredits, &Counters::dblUpCreditsLost}) {
        c.*field = AtCoin(c.*field, fromCents, toCents);
    }
}

// Clears the session's figures but not its start time or hours, which the caller sets.
void ZeroSession(PokerGame& game) {
    game.stats.session = Counters{};
    game.stats.sessionBestER = 0.0;
    game.stats.sessionErrCost = 0.0;
    game.stats.sessionCreditsEntered = 0;
    game.stats.lineSessionWins.fill(0);
}

}  // namespace

int CoinCentsOf(double dollars) {
    if (!std::isfinite(dollars)) return 0;
    for (const double coin : kCoinValues) {
        if (std::fabs(dollars - coin) < kCoinTolerance) return CentsOfCoin(coin);
    }
    return 0;
}

void CountStatisticsAtCoin(PokerGame& game) {
    const int to = CentsOfCoin(game.settings.coinValue);
    const int from = game.stats.countedCoinCents;
    if (from > 0 && to > 0 && from != to) {
        CountersAtCoin(game.stats.game, from, to);
        CountersAtCoin(game.stats.session, from, to);
    }
    game.stats.countedCoinCents = to;
}

double SessionHoursNow(const PokerGame& game) {
    const std::int64_t seconds = game.files.clock->NowSeconds() - game.stats.sessionStart;
    if (seconds <= 0) return 0.0;  // a clock set back counts no time
    // The integer division drops the seconds of an unfinished minute: 5430 seconds are 90 minutes
    // and give 1.5 hours, and 59 seconds give 0.
    return static_cast<double>(seconds / 60) / 60.0;
}

void ApplySpeed(PokerGame& game, int speed) {
    game.settings.speed = speed;
    // A speed other than 2 or 3 gets the longest delays, but settings.speed keeps the number as
    // given.
    if (speed == 3) {
        game.settings.delayLong = 1;
        game.settings.delayShort = 1;
    } else if (speed == 2) {
        game.settings.delayLong = 250;
        game.settings.delayShort = 100;
    } else {
        game.settings.delayLong = 500;
        game.settings.delayShort = 250;
    }
}

void LoadSettings(PokerGame& game) {
    if (game.files.store != nullptr) {
        ReadRecords(game, SettingsRows(game));
        ReadRecord(game, ElapsedTimeRow(game));
    } else {
        ApplySpeed(game, 2);
    }
    game.stats.sessionStart = game.files.clock->NowSeconds();
    game.stats.sessionHours = 0.0;
    CountStatisticsAtCoin(game);
    SyncRulesToMeter(game);  // the meter's credits are those of the coin read
}

void UpdateSessionTime(PokerGame& game, bool newSession) {
    game.ident.statsSection = StatsSectionOf(game.ident);
    if (newSession) {
        game.stats.sessionStart = game.files.clock->NowSeconds();
        game.stats.sessionHours = 0.0;
        game.stats.elapsedHours = 0.0;
        ReadRecord(game, ElapsedTimeRow(game));
        ZeroSession(game);
        return;
    }
    game.stats.sessionHours = SessionHoursNow(game);
    WriteRecord(game, ElapsedTimeRow(game));
}

bool SaveSettings(PokerGame& game, bool newSession) {
    if (game.files.store == nullptr) {
        UpdateSessionTime(game, newSession);
        return false;
    }
    CountStatisticsAtCoin(game);
    WriteRecords(game, SettingsRows(game));
    WriteRecords(game, StatisticsRows(game));
    // A file that never had a meter gets no keys for one (SetMeter writes them when it is set).
    if (game.progressive.meter.on) WriteRecords(game, ProgressiveRows(game));
    WriteRecords(game, SkillRows(game));
    UpdateSessionTime(game, newSession);
    return FlushRecords(game);
}

void ResetStatistics(PokerGame& game, bool save) {
    game.stats.sessionCreditsEntered = 0;
    game.settings.creditsEntered = 0;
    game.stats.game = Counters{};
    game.stats.session = Counters{};
    game.stats.bonusWon = 0;
    game.stats.bestER = 0.0;
    game.stats.errCost = 0.0;
    game.stats.sessionBestER = 0.0;
    game.stats.sessionErrCost = 0.0;
    game.stats.lineWins.fill(0);
    game.stats.lineSessionWins.fill(0);
    game.errorLog.nextError = 0;
    game.stats.sessionHours = 0.0;
    game.stats.elapsedHours = 0.0;
    game.stats.sessionStart = game.files.clock->NowSeconds();
    WriteRecord(game, ElapsedTimeRow(game));  // 0.00
    if (save) SaveSettings(game, true);
}

bool ClearErrorLog(PokerGame& game) {
    game.errorLog.replayError = 0;
    game.errorLog.nextError = 0;
    game.stats.game.playErrors = 0;
    game.stats.bestER = 0.0;
    game.stats.errCost = 0.0;
    if (game.files.store == nullptr) return false;
    ProfileFile& store = *game.files.store;
    const std::string& file = game.files.gameFile;
    const std::string& s = game.ident.statsSection;
    store.WriteInt(s, "NextError", 0, file);
    for (int i = 0; i < game.errorLog.errorLogSize; ++i) {
        store.WriteString(s.c_str(), ErrorLogKey(i).c_str(), "", file);
        store.WriteString(s.c_str(), ErrorRulesKey(i).c_str(), nullptr, file);
        store.WriteString(s.c_str(), ErrorHandsKey(i).c_str(), nullptr, file);
        store.WriteString(s.c_str(), ErrorRightKey(i).c_str(), nullptr, file);
    }
    store.WriteInt(s, "PlayErrors", 0, file);
    store.WriteDouble(s, "BestER", 0.0, "%3.2f", file);
    store.WriteDouble(s, "ErrCost", 0.0, "%3.2f", file);
    return store.Flush();
}

bool ConvertCoin(PokerGame& game, double newValue) {
    PlayerSettings& p = game.settings;
    if (CheckedCoin(newValue) != newValue) return false;
    const int oldCents = static_cast<int>(std::lround(p.coinValue * 100.0));
    const int newCents = static_cast<int>(std::lround(newValue * 100.0));
    CountStatisticsAtCoin(game);  // counted in the old coin, whatever they were counted in before
    if (!p.credits.ChangeCoin(oldCents, newCents)) return false;
    p.coinValue = newValue;
    CountStatisticsAtCoin(game);
    SyncRulesToMeter(game);
    // The money is written with the coin, so that a file never pairs the new coin with the credits
    // of the old one.
    WriteRecords(game, MoneyRows());
    return true;
}

double MachineMoney(const PlayerSettings& p) {
    return static_cast<double>(
               p.credits.MoneyCents(static_cast<int>(std::lround(p.coinValue * 100.0)))) /
           100.0;
}

}  // namespace quintor
