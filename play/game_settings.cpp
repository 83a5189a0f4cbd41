// Settings, money and statistics in the game file. The game file is a user document, so every value
// read here is checked where it is read (the choices are listed with LoadSettings in the header).
#include "play/game_settings.h"

#include <cmath>
#include <string>

#include "play/error_log_text.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

constexpr const char* kMain = "main";
constexpr double kCoinTolerance = 0.005;
constexpr long kMaxDollarIn = 999999;

std::string StatsSectionOf(const GameIdentity& ident) {
    return ident.gameName + "(" + std::to_string(ident.activeTable) + ")";
}

// A stored coin counts when it is within half a cent of one of the four coins (the file holds it as
// "%3.2f"); anything else is the dollar coin.
double CheckedCoin(double value) {
    for (const double coin : kCoinValues) {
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

// The change kept aside is less than the largest coin; anything else in the file reads as none.
int CheckedChange(double dollars) {
    if (!std::isfinite(dollars)) return 0;
    const double cents = std::round(dollars * 100.0);
    return cents >= 0.0 && cents < 100.0 ? static_cast<int>(cents) : 0;
}

// A stored ElapsedTime that is no number or below zero reads as no time played.
double CheckedHours(double value) {
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

void ZeroSession(PokerGame& game) {
    game.stats.session = Counters{};
    game.stats.sessionBestER = 0.0;
    game.stats.sessionErrCost = 0.0;
    game.stats.sessionCreditsEntered = 0;
    game.stats.lineSessionWins.fill(0);
}

void WriteStatistics(PokerGame& game) {
    ProfileFile& store = *game.files.store;
    const std::string& file = game.files.gameFile;
    const std::string& s = game.ident.statsSection;
    const Counters& c = game.stats.game;
    store.WriteLong(s, "CreditsPlayed", c.creditsPlayed, file);
    store.WriteLong(s, "CreditsWon", c.creditsWon, file);
    store.WriteLong(s, "HandsPlayed", c.handsPlayed, file);
    store.WriteLong(s, "HandsWon", c.handsWon, file);
    store.WriteLong(s, "DblUpCredits", c.dblUpCredits, file);
    store.WriteLong(s, "BonusCredits", c.bonusCredits, file);
    store.WriteLong(s, "DblUpCreditsLost", c.dblUpCreditsLost, file);
    store.WriteLong(s, "DblUpTrys", c.dblUpTrys, file);
    store.WriteLong(s, "DblUpsLost", c.dblUpsLost, file);
    store.WriteLong(s, "DblUpsTied", c.dblUpsTied, file);
    store.WriteLong(s, "BonusTrys", c.bonusTrys, file);
    store.WriteLong(s, "PlayErrors", c.playErrors, file);
    store.WriteDouble(s, "StatsCoin", game.stats.countedCoinCents / 100.0, "%3.2f", file);
    store.WriteDouble(s, "BestER", game.stats.bestER, "%-12.4f", file);
    store.WriteDouble(s, "ErrCost", game.stats.errCost, "%-12.4f", file);
    for (std::size_t i = 0; i < game.rules->payTable.lines.size() && i < kMaxPayLines; ++i) {
        store.WriteLong(s, "PayLine" + std::to_string(i) + "Won", game.stats.lineWins[i], file);
    }
    for (int i = 0; i < 5; ++i) {
        store.WriteInt(s, "SetCard" + std::to_string(i), game.cards.setCards[i], file);
    }
    for (int i = 0; i < 5; ++i) {
        store.WriteInt(s, "SetDraw" + std::to_string(i), game.cards.setDraws[i], file);
    }
    store.WriteInt(s, "NextError", game.errorLog.nextError, file);
}

void WriteCoinChange(ProfileFile& store, const PlayerSettings& p, const std::string& file) {
    store.WriteDouble(kMain, "CoinChange", p.credits.ChangeCents() / 100.0, "%3.2f", file);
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
    return static_cast<double>(seconds / 60) / 60.0;
}

void ApplySpeed(PokerGame& game, int speed) {
    game.settings.speed = speed;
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
    PlayerSettings& p = game.settings;
    int speed = 2;
    if (game.files.store != nullptr) {
        ProfileFile& store = *game.files.store;
        const std::string& file = game.files.gameFile;

        // Credits the meter cannot hold (below 0, above its ceiling) are no credits: no file this
        // program or an earlier one wrote has them.
        const long credits = store.GetLong(kMain, "Credits", 0, file);
        const int change = CheckedChange(store.GetDouble(kMain, "CoinChange", 0.0, file));
        if (!p.credits.Set(credits, change)) p.credits.Set(0, change);

        // A bet the table cannot take is the table's whole bet, the usual bet of the machine.
        p.bet = store.GetInt(kMain, "Bet", 5, file);
        if (p.bet < 1 || p.bet > game.rules->payTable.maxBet) p.bet = game.rules->payTable.maxBet;

        const int mode = store.GetInt(kMain, "Mode", kModeCasino, file);
        p.mode = mode >= kModeCasino && mode <= kModeErrorLog ? static_cast<PlayMode>(mode)
                                                              : kModeCasino;

        p.coinValue = CheckedCoin(store.GetDouble(kMain, "Coin", 1.0, file));

        p.dollarIn = store.GetLong(kMain, "DollarIn", 100, file);
        if (p.dollarIn < 1 || p.dollarIn > kMaxDollarIn) p.dollarIn = 100;
        p.creditsEntered = store.GetLong(kMain, "CreditsEntered", 0, file);
        if (p.creditsEntered < 0 || p.creditsEntered > kMaxStoredCount) p.creditsEntered = 0;

        p.doubleUpEnabled = store.GetInt(kMain, "DoubleUp", 1, file);
        p.showDollar = store.GetInt(kMain, "ShowDollar", 1, file);
        p.sounds = store.GetInt(kMain, "Sounds", 1, file);

        game.stats.elapsedHours =
            CheckedHours(store.GetDouble(game.ident.statsSection, "ElapsedTime", 0.0, file));
        speed = store.GetInt(kMain, "Speed", 2, file);
    }
    ApplySpeed(game, speed);
    game.stats.sessionStart = game.files.clock->NowSeconds();
    game.stats.sessionHours = 0.0;
    CountStatisticsAtCoin(game);
}

void UpdateSessionTime(PokerGame& game, bool newSession) {
    game.ident.statsSection = StatsSectionOf(game.ident);
    ProfileFile* store = game.files.store;
    const std::string& file = game.files.gameFile;
    if (newSession) {
        game.stats.sessionStart = game.files.clock->NowSeconds();
        game.stats.sessionHours = 0.0;
        game.stats.elapsedHours =
            store == nullptr
                ? 0.0
                : CheckedHours(store->GetDouble(game.ident.statsSection, "ElapsedTime", 0.0, file));
        ZeroSession(game);
        return;
    }
    game.stats.sessionHours = SessionHoursNow(game);
    if (store != nullptr) {
        store->WriteDouble(game.ident.statsSection, "ElapsedTime",
                           game.stats.elapsedHours + game.stats.sessionHours, "%.2f", file);
    }
}

bool SaveSettings(PokerGame& game, bool newSession) {
    if (game.files.store == nullptr) {
        UpdateSessionTime(game, newSession);
        return false;
    }
    ProfileFile& store = *game.files.store;
    const std::string& file = game.files.gameFile;
    const PlayerSettings& p = game.settings;
    CountStatisticsAtCoin(game);

    store.WriteInt(kMain, "Mode", p.mode, file);
    store.WriteDouble(kMain, "Coin", p.coinValue, "%3.2f", file);
    store.WriteLong(kMain, "Credits", p.credits.Credits(), file);
    WriteCoinChange(store, p, file);
    store.WriteInt(kMain, "Bet", p.bet, file);
    store.WriteInt(kMain, "GameID", game.ident.gameId, file);
    store.WriteString(kMain, "GameName", game.ident.gameName.c_str(), file);
    store.WriteInt("ActiveTbl", game.ident.gameName, game.ident.activeTable, file);
    store.WriteLong(kMain, "CreditsEntered", p.creditsEntered, file);
    store.WriteLong(kMain, "DollarIn", p.dollarIn, file);
    store.WriteInt(kMain, "DoubleUp", p.doubleUpEnabled, file);
    store.WriteInt(kMain, "ShowDollar", p.showDollar, file);
    store.WriteInt(kMain, "Sounds", p.sounds, file);
    store.WriteInt(kMain, "Speed", p.speed, file);

    WriteStatistics(game);
    UpdateSessionTime(game, newSession);
    return store.Flush();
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
    if (game.files.store != nullptr) {
        game.files.store->WriteDouble(game.ident.statsSection, "ElapsedTime", 0.0, "%3.2f",
                                      game.files.gameFile);
    }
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
    if (game.files.store != nullptr) {
        // The money is written with the coin, so that a file never pairs the new coin with the
        // credits of the old one.
        ProfileFile& store = *game.files.store;
        const std::string& file = game.files.gameFile;
        store.WriteDouble(kMain, "Coin", p.coinValue, "%3.2f", file);
        store.WriteLong(kMain, "Credits", p.credits.Credits(), file);
        WriteCoinChange(store, p, file);
    }
    return true;
}

double MachineMoney(const PlayerSettings& p) {
    return static_cast<double>(
               p.credits.MoneyCents(static_cast<int>(std::lround(p.coinValue * 100.0)))) /
           100.0;
}

}  // namespace quintor
