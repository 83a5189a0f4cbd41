/*
 * Builds the statistics panes as tab-separated rows of a label, the session's figure and the
 * game's. Each pane reads the two sets of counters in game.stats, derives its figures on the spot
 * and stores nothing back, so panes can be built in any order. Small helpers format the numbers
 * and guard the divisions, so a new game with empty counters shows zeros. Three panes are put
 * together by Line; the pay table pane writes its own rows, which also end in a tab.
 */
#include "play/statistics_text.h"

#include <cmath>

#include "game/number_text.h"
#include "play/game_settings.h"
#include "play/multi_hand_round.h"

namespace quintor {

namespace {

// Hours are sums of whole minutes divided by 60; the nudge keeps 7/60 * 60 from truncating to 6.
constexpr double kMinuteNudge = 1e-7;

// The number formats pad to a fixed width, as "%6.2f" does, but the tabs already set the columns,
// so the padding is dropped. Only spaces are removed; a text of nothing else becomes empty.
std::string Trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string Count(long value) {
    return CountText(value);
}

// A ratio in its format, blanks dropped, whole part grouped; 0 in that format when the divisor is
// 0.
std::string Ratio(const char* format, double numerator, double divisor, double scale = 1.0) {
    // A zero divisor gives 0 and still passes through the format, so an empty counter reads "0.00"
    // rather than a blank. With a scale of 100, 45 of 120 gives 37.50.
    const double value = divisor != 0.0 ? numerator / divisor * scale : 0.0;
    return Trimmed(NumberText(format, value));
}

std::string Value(const char* format, double value) {
    return Trimmed(NumberText(format, value));
}

void Line(std::string& text, const char* label, const std::string& session,
          const std::string& game) {
    // The break goes in front of a row, not after it, so a pane ends without a trailing one. An
    // empty text, or a heading that already ends in a line break, gets none.
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    text += label;
    text += '\t';
    text += session;
    text += '\t';
    text += game;
}

// Decides the bonus rows of both the hands and the credits pane, so they appear or stay away
// together. One nonzero bonus is enough.
bool HasBonus(const PayTable& t) {
    return t.charlieBonus != 0 || t.rbBonus != 0 || t.spinBonus != 0 || t.tgtBonus != 0;
}

// The fraction is cut, not rounded: 50 hands in 0.75 hours give 66. Before any time has passed the
// answer is 0.
long HandsPerHour(long hands, double hours) {
    return hours > 0.0 ? static_cast<long>(static_cast<double>(hands) / hours) : 0;
}

// Ties stay in the divisor but do not count as won: 10 tries with 4 lost and 1 tied give 50. The
// first test also keeps 0 tries from dividing by zero.
double DblUpWonPercent(long tries, long lost, long tied) {
    if (tries == lost) return 0.0;  // every attempt lost, or none made
    return static_cast<double>(tries - lost - tied) / static_cast<double>(tries) * 100.0;
}

// A bet of 5 has its own payout in the table; smaller bets multiply the one-credit payout, so a
// payout of 50 at a bet of 3 is 150.
int LinePay(const PokerGame& game, const PayLine& line) {
    return game.settings.bet == 5 ? line.maxPayout : line.payout * game.settings.bet;
}

}  // namespace

std::string HoursText(double hours) {
    // Written as a negated test so that a NaN, which fails every comparison, also becomes 0 along
    // with negative times.
    if (!(hours > 0.0)) hours = 0.0;
    // The whole hours need the nudge too. A sum of 1.99999999 meant as 2 floors to 2, and the tiny
    // negative remainder then truncates to 0 minutes; without it the text would show 1 hour and 59
    // minutes.
    const double whole = std::floor(hours + kMinuteNudge);
    const long minutes = static_cast<long>((hours - whole) * 60.0 + kMinuteNudge);
    return std::to_string(static_cast<long>(whole)) + ":" +
           std::to_string(minutes < 0 ? 0 : minutes);
}

std::string HandsPaneText(const PokerGame& game) {
    const Counters& s = game.stats.session;
    const Counters& g = game.stats.game;
    const double sessionHours = SessionHoursNow(game);
    // The running session is added here, so elapsedHours must not contain it already, or its time
    // would count twice.
    const double gameHours = game.stats.elapsedHours + sessionHours;

    std::string text = "\tSession\tGame\r\n\r\n";
    Line(text, "Hands Won:", Count(s.handsWon), Count(g.handsWon));
    Line(text, "Hands Played:", Count(s.handsPlayed), Count(g.handsPlayed));
    // Rounds of several hands from one hold: the deals beside the hands. Where every round was a
    // single hand the two are the same and the pane keeps its one line.
    if (RoundsOf(s) != s.handsPlayed || RoundsOf(g) != g.handsPlayed) {
        Line(text, "Rounds Played:", Count(RoundsOf(s)), Count(RoundsOf(g)));
    }
    Line(text, "Pct Hands Won:", Ratio("%6.2f", s.handsWon, s.handsPlayed, 100.0),
         Ratio("%6.2f", g.handsWon, g.handsPlayed, 100.0));
    Line(text, "Total Playing Time (hh:mm):", HoursText(sessionHours), HoursText(gameHours));
    Line(text, "Hands Per Hour:", std::to_string(HandsPerHour(s.handsPlayed, sessionHours)),
         std::to_string(HandsPerHour(g.handsPlayed, gameHours)));
    if (HasBonus(game.rules->payTable)) {
        Line(text, "Bonus Attempts:", Count(s.bonusTrys), Count(g.bonusTrys));
    }
    Line(text, "Dbl Up Attempts:", Count(s.dblUpTrys), Count(g.dblUpTrys));
    Line(text, "Dbl Up Attempts Won:", Count(s.dblUpTrys - s.dblUpsLost),
         Count(g.dblUpTrys - g.dblUpsLost));
    Line(text, "Dbl Up Attempts Lost:", Count(s.dblUpsLost), Count(g.dblUpsLost));
    Line(text, "Dbl Up Attempts Tied:", Count(s.dblUpsTied), Count(g.dblUpsTied));
    Line(text, "Pct Dbl Up Attempts Won:",
         Value("%6.2f", DblUpWonPercent(s.dblUpTrys, s.dblUpsLost, s.dblUpsTied)),
         Value("%6.2f", DblUpWonPercent(g.dblUpTrys, g.dblUpsLost, g.dblUpsTied)));
    return text;
}

std::string CreditsPaneText(const PokerGame& game) {
    const Counters& s = game.stats.session;
    const Counters& g = game.stats.game;
    const double coin = game.settings.coinValue;
    // Money put in is kept in dollars while this pane counts credits: 20 dollars at a coin value
    // of 0.25 are 80 credits. A coin value of 0 shows 0 instead of dividing.
    const auto entered = [coin](long dollars) {
        return coin > 0.0 ? static_cast<long>(static_cast<double>(dollars) / coin) : 0L;
    };
    // Everything won, less what double-up lost. With 100 won, 20 from double-up, 10 bonus and 30
    // lost, the gross is 100; against 120 credits played, Net Gain is -20 and the payout with
    // bonus 83.33.
    const long sessionGross = s.creditsWon + s.dblUpCredits + s.bonusCredits - s.dblUpCreditsLost;
    const long gameGross = g.creditsWon + g.dblUpCredits + g.bonusCredits - g.dblUpCreditsLost;

    std::string text;
    Line(text, "Credits Entered:", Count(entered(game.stats.sessionCreditsEntered)),
         Count(entered(game.settings.creditsEntered)));
    Line(text, "Credits Won:", Count(s.creditsWon), Count(g.creditsWon));
    if (HasBonus(game.rules->payTable)) {
        Line(text, "Bonus Credits Won:", Count(s.bonusCredits), Count(g.bonusCredits));
    }
    Line(text, "Dbl Up Credits Won:", Count(s.dblUpCredits), Count(g.dblUpCredits));
    Line(text, "Dbl Up Credits Lost:", Count(s.dblUpCreditsLost), Count(g.dblUpCreditsLost));
    Line(text, "Credits Played:", Count(s.creditsPlayed), Count(g.creditsPlayed));
    Line(text, "Net Gain:", Count(sessionGross - s.creditsPlayed),
         Count(gameGross - g.creditsPlayed));
    Line(text, "Pct Payout w/o Bonus:", Ratio("%6.2f", s.creditsWon, s.creditsPlayed, 100.0),
         Ratio("%6.2f", g.creditsWon, g.creditsPlayed, 100.0));
    Line(text, "Pct Payout w/Bonus:", Ratio("%6.2f", sessionGross, s.creditsPlayed, 100.0),
         Ratio("%6.2f", gameGross, g.creditsPlayed, 100.0));
    return text;
}

std::string ErrorsPaneText(const PokerGame& game) {
    const Counters& s = game.stats.session;
    const Counters& g = game.stats.game;
    const Statistics& st = game.stats;
    const double coin = game.settings.coinValue;
    // The share of plays without an error: 200 plays with 3 errors give 98.5. No plays give 0.
    const auto correct = [](long hands, long errors) {
        return hands != 0 ? static_cast<double>(hands - errors) / static_cast<double>(hands) * 100.0
                          : 0.0;
    };
    // Not simply the complement of the correct share: with no plays that share is 0, and the
    // complement would claim 100% errors. No errors therefore answers 0 at once.
    const auto wrong = [&correct](long hands, long errors) {
        return errors != 0 ? 100.0 - correct(hands, errors) : 0.0;
    };
    // The player's return is not stored but follows from the best return less the cost of errors:
    // 50.00 less 0.50 is 49.50, shown further down as 99.0000 percent.
    const double sessionYours = st.sessionBestER - st.sessionErrCost;
    const double gameYours = st.bestER - st.errCost;
    // Turns dollars into coins: a cost of 0.50 at a coin value of 0.25 is 2 coins. Shows 0 while
    // no best return has been counted.
    const auto costInCoins = [coin](double best, double cost) {
        return best != 0.0 && coin > 0.0 ? cost / coin : 0.0;
    };

    std::string text;
    Line(text, "Play Errors:", Count(s.playErrors), Count(g.playErrors));
    // One hold plays every hand of a round, and an error is counted once for it: the plays are
    // the rounds.
    Line(text, "Pct Correct Plays:", Value("%-12.4f", correct(RoundsOf(s), s.playErrors)),
         Value("%-12.4f", correct(RoundsOf(g), g.playErrors)));
    Line(text, "Pct Play Errors:", Value("%-12.4f", wrong(RoundsOf(s), s.playErrors)),
         Value("%-12.4f", wrong(RoundsOf(g), g.playErrors)));
    Line(text, "Best Play Return ($):", Value("%-12.4f", st.sessionBestER),
         Value("%-12.4f", st.bestER));
    Line(text, "Your Return ($):", Value("%-12.4f", sessionYours), Value("%-12.4f", gameYours));
    Line(text, "Cost of Play Errors ($):", Value("%-12.4f", st.sessionErrCost),
         Value("%-12.4f", st.errCost));
    Line(text, "Pct Return:", Ratio("%-9.4f", sessionYours, st.sessionBestER, 100.0),
         Ratio("%-9.4f", gameYours, st.bestER, 100.0));
    Line(text, "Cost in Coins:", Value("%-12.4f", costInCoins(st.sessionBestER, st.sessionErrCost)),
         Value("%-12.4f", costInCoins(st.bestER, st.errCost)));
    return text;
}

std::string PayTablePaneText(const PokerGame& game, PayTablePaneMode mode) {
    const Counters& s = game.stats.session;
    const Counters& g = game.stats.game;
    std::string text = game.ident.gameName + "\tSession\tGame\r\n========================\r\n";
    // Makes one cell, and is called twice per row. Wins, hands and credits won must all come from
    // the same set of counters, or the ratios would mix session and game.
    const auto value = [&](const PayLine& line, long wins, long hands, long creditsWon) {
        switch (mode) {
            case PayTablePaneMode::kHands:
                return Count(wins);
            case PayTablePaneMode::kFrequency:
                if (wins == 0) return std::string("0");
                // Hands per win: 8 wins in 200 hands read "1:25.00". A line never won was answered
                // above with a plain 0, as there is no ratio to give.
                return "1:" +
                       Ratio("%-9.2f", static_cast<double>(hands), static_cast<double>(wins));
            case PayTablePaneMode::kPercentOfReturn:
                if (wins == 0) return std::string("0");
                // The line's share of the credits won: 20 wins paying 5 each, out of 400 credits,
                // give 25.00. The pay is that of the bet now set. It becomes a double before
                // multiplying, so a big pay times many wins cannot overflow an integer.
                return Ratio("%-6.2f", static_cast<double>(LinePay(game, line)) * wins,
                             static_cast<double>(creditsWon), 100.0);
        }
        return std::string();
    };
    const std::vector<PayLine>& lines = game.rules->payTable.lines;
    // The win counts are found by the line's position in the pay table, so its order must match
    // the one they were counted in. Lines past kMaxPayLines are left out, which bounds the index
    // into those counts.
    for (std::size_t i = 0; i < lines.size() && i < kMaxPayLines; ++i) {
        const PayLine& line = lines[i];
        text += line.descr + "\t" +
                value(line, game.stats.lineSessionWins[i], s.handsPlayed, s.creditsWon) + "\t" +
                value(line, game.stats.lineWins[i], g.handsPlayed, g.creditsWon) + "\t\r\n";
    }
    return text;
}

}  // namespace quintor
