/*
 * Turns a command's request for a game, table, bet and coin into a machine ready to use, stopping
 * at the first bad choice with a message on err. The table is selected before the bet is checked,
 * because the bet's limit comes with the table. Loading clears the meter, so SetRoyalMeter has to
 * come after LoadRequestedGame, and MeterLineText after both.
 */
#include "cli/game_setup.h"

#include <cmath>
#include <filesystem>

#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "play/game_names.h"
#include "play/game_settings.h"
#include "play/progressive_meter.h"

namespace quintor::cli {

namespace {

// Compares within a tolerance, not for equality: 0.2500000001 passes as 0.25, while 0.26 is
// refused.
bool IsCoin(double coin) {
    for (const double c : kCoinValues) {
        if (std::fabs(coin - c) < 1e-9) return true;
    }
    return false;
}

}  // namespace

std::string MissingSettingsText(const std::string& settingsFile) {
    // A bare file name has an empty parent path, which the message shows as ".".
    const std::string dir = std::filesystem::path(settingsFile).parent_path().string();
    return "quintor-cli: no games to play: the folder \"" + (dir.empty() ? "." : dir) +
           "\" holds no Quintor.ini (the settings file with the games and their pay tables) and "
           "no shipped Quintor.114 to start one from. Give the folder of your Quintor files with "
           "--data DIR, or start Quintor once to set them up.\n";
}

int FindGameByName(const PokerGame& game, const std::string& name, std::string& canonical) {
    // Built-in names are tried first, so they win over a user game with a matching name. When
    // nothing matches, `canonical` keeps what it held.
    for (const BuiltInGame& g : kBuiltInGames) {
        if (SameGameName(name, g.name)) {
            canonical = g.name;
            return g.id;
        }
    }
    const int id = NameToId(game, name);
    if (id != 0) canonical = IdToName(game, id);
    return id;
}

bool LoadRequestedGame(const std::string& settingsFile, const GameRequest& request,
                       ProfileFile& store, Machine& machine, std::ostream& err) {
    const PokerGame& game = machine.View();
    std::error_code ec;
    if (!std::filesystem::exists(settingsFile, ec)) {
        err << MissingSettingsText(settingsFile);
        return false;
    }
    machine.UseStore(&store, settingsFile);
    std::string name;
    const int id = FindGameByName(game, request.game, name);
    if (id == 0 || name.empty()) {
        err << "quintor-cli: no game named \"" << request.game << "\"\n";
        return false;
    }
    if (request.table < 0) {
        err << "quintor-cli: bad table index " << request.table << '\n';
        return false;
    }
    // The selection comes before the check, as a missing table shows only by its line count of 0.
    // A request refused from here on leaves the machine with the new game selected.
    machine.SelectGame(id, name, request.table);
    if (game.rules->payTable.payLineCount <= 0) {
        err << "quintor-cli: " << name << " has no pay table " << request.table << '\n';
        return false;
    }
    const int maxBet = game.rules->payTable.maxBet;
    // On a table of at most 5 coins, 0 becomes 5 and 6 is refused.
    const int bet = request.bet == 0 ? maxBet : request.bet;
    if (bet < 1 || bet > maxBet) {
        err << "quintor-cli: the bet must be 1 to " << maxBet << (maxBet == 1 ? " coin" : " coins")
            << " on " << name << "'s table " << request.table << '\n';
        return false;
    }
    if (!IsCoin(request.coin)) {
        err << "quintor-cli: the coin must be 0.05, 0.25, 0.50 or 1.00\n";
        return false;
    }
    machine.SetBetAndCoin(bet, request.coin, maxBet);
    // The tool works on the table's own royal unless --royal names a meter: a meter the player
    // set in the desktop program is left out.
    machine.SetMeter(ProgressiveMeter{}, false);
    return true;
}

std::string MeterLineText(const PokerGame& game) {
    return "Royal flush at a meter of " + MeterText(game.progressive.meter.micros) + ": " +
           CountText(static_cast<long>(MeterRoyalOf(game))) + " credits at five coins of " +
           NumberText("%.2f", game.settings.coinValue, true);
}

bool SetRoyalMeter(double dollars, Machine& machine, std::ostream& err) {
    if (dollars < 0.0) return true;
    const PokerGame& game = machine.View();
    if (!MeterApplies(*game.rules)) {
        err << "quintor-cli: " << game.rules->gameName << "'s table " << game.ident.activeTable
            << " has no royal flush line at five coins for --royal to pay\n";
        return false;
    }
    // A command that asked for no bet has the table's most coins by now, so this refuses a smaller
    // bet or a table whose most is not five.
    if (game.settings.bet != kMaxBetCoins) {
        err << "quintor-cli: the meter pays the royal flush at five coins only: bet 5 or leave "
               "out --royal\n";
        return false;
    }
    if (dollars > kMaxMeterDollars) {
        err << "quintor-cli: a royal meter is at most "
            << NumberText("%.2f", kMaxMeterDollars, true) << '\n';
        return false;
    }
    ProgressiveMeter meter;
    meter.on = true;
    // The amount is kept as whole micros, converted once here from the dollars.
    meter.micros = MeterMicrosOf(dollars);
    machine.SetMeter(meter, false);
    return true;
}

}  // namespace quintor::cli
