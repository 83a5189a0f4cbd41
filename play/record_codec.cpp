#include "play/record_codec.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <string_view>
#include <type_traits>
#include <utility>

#include "play/game_settings.h"
#include "play/multi_hand_round.h"
#include "play/progressive_meter.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

constexpr const char* kMain = "main";
constexpr const char* kActiveTbl = "ActiveTbl";
constexpr long kMaxDollarIn = 999999;
constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();
// Longer than any value the rows write ("%-12.4f" of a count near kMaxStoredCount is 21).
constexpr int kValueChars = 64;
// A stored value never holds a line feed (the store refuses to write one), so this default tells a
// missing key from an empty value.
constexpr std::string_view kMissing = "\n";

// The number at the start of text, after blanks and a plus sign (which from_chars does not take).
std::string_view NumberText(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return {};
    }
    return text;
}

// A whole number at the start of text (what follows it is ignored, as the store's own reading
// does); false for none, or one beyond 64 bits.
bool ReadWhole(std::string_view text, std::int64_t& value) {
    text = NumberText(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{};
}

// A finite decimal number at the start of text; blanks after it (of "%-12.4f") are ignored.
bool ReadDecimal(std::string_view text, double& value) {
    text = NumberText(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && std::isfinite(value);
}

// One of the four coins within half a cent of dollars, or 0.
double CoinOf(double dollars) {
    const int cents = CoinCentsOf(dollars);
    for (const double coin : kCoinValues) {
        if (CoinCentsOf(coin) == cents) return coin;
    }
    return 0.0;
}

// An integer row's member, reached by `at` (a lambda taking the machine, const or not, and
// returning the member's address) for both directions.
template <class At>
IntegerField Integer(std::int64_t def, std::int64_t min, std::int64_t max, At at) {
    return IntegerField{
        .def = def,
        .min = min,
        .max = max,
        .fallback = def,
        .get = [at](const PokerGame& g) { return static_cast<std::int64_t>(*at(g)); },
        .set =
            [at](PokerGame& g, std::int64_t v) {
                auto* member = at(g);
                *member = static_cast<std::remove_pointer_t<decltype(member)>>(v);
                return true;
            },
    };
}

// A decimal row's member, reached by `at` as for Integer.
template <class At>
DecimalField Decimal(double def, double min, double max, At at) {
    return DecimalField{
        .def = def,
        .min = min,
        .max = max,
        .get = [at](const PokerGame& g) { return *at(g); },
        .set =
            [at](PokerGame& g, double v) {
                *at(g) = v;
                return true;
            },
    };
}

// A count of the table's statistics: never below 0, and far enough below the 64-bit limit that
// every later addition stays clear of overflow.
IntegerField Count(long Counters::*member) {
    return Integer(0, 0, kMaxStoredCount, [member](auto& g) { return &(g.stats.game.*member); });
}

// A card of the preset hand or draw: a card of this deck, or -1 (a random card).
IntegerField PresetCard(std::array<int, 5> HandState::*cards, int index, int def, int deckSize) {
    return Integer(def, -1, deckSize - 1,
                   [cards, index](auto& g) { return &(g.cards.*cards)[index]; });
}

RecordRow Row(std::string section, std::string key, const char* format, IntegerField field) {
    return RecordRow{std::move(section), std::move(key), format, std::move(field)};
}

RecordRow Row(std::string section, std::string key, const char* format, DecimalField field) {
    return RecordRow{std::move(section), std::move(key), format, std::move(field)};
}

void Append(RecordRows& rows, RecordRows more) {
    for (RecordRow& row : more) rows.push_back(std::move(row));
}

void ReadInteger(PokerGame& game, const IntegerField& f, const std::string& text) {
    std::int64_t value = f.def;
    const bool number = text == kMissing || ReadWhole(text, value);
    if (number && value >= f.min && value <= f.max && f.set(game, value)) return;
    [[maybe_unused]] const bool taken = f.set(game, f.fallback);
    assert(taken);
}

void ReadDecimalField(PokerGame& game, const DecimalField& f, const std::string& text) {
    double value = f.def;
    const bool number = text == kMissing || ReadDecimal(text, value);
    if (number && value >= f.min && value <= f.max && f.set(game, value)) return;
    [[maybe_unused]] const bool taken = f.set(game, f.def);
    assert(taken);
}

}  // namespace

RecordRows MoneyRows() {
    RecordRows rows;
    // A coin within half a cent of one of the four coins is that coin.
    rows.push_back(Row(kMain, "Coin", "%3.2f",
                       DecimalField{
                           .def = 1.0,
                           .min = kLowest,
                           .max = kHighest,
                           .get = [](const PokerGame& g) { return g.settings.coinValue; },
                           .set =
                               [](PokerGame& g, double v) {
                                   const double coin = CoinOf(v);
                                   if (coin == 0.0) return false;
                                   g.settings.coinValue = coin;
                                   return true;
                               },
                       }));
    // The meter holds the credits; the change beside them is set by the next row.
    rows.push_back(Row(kMain, "Credits", "%i",
                       IntegerField{
                           .def = 0,
                           .min = 0,
                           .max = CreditMeter::kMaxCredits,
                           .fallback = 0,
                           .get = [](const PokerGame& g) { return g.settings.credits.Credits(); },
                           .set =
                               [](PokerGame& g, std::int64_t v) {
                                   CreditMeter& m = g.settings.credits;
                                   return m.Set(v, m.ChangeCents());
                               },
                       }));
    // The change a coin change kept aside, in dollars: whole cents, less than the largest coin.
    rows.push_back(
        Row(kMain, "CoinChange", "%3.2f",
            DecimalField{
                .def = 0.0,
                .min = kLowest,
                .max = kHighest,
                .get = [](const PokerGame& g) { return g.settings.credits.ChangeCents() / 100.0; },
                .set =
                    [](PokerGame& g, double v) {
                        const double cents = std::round(v * 100.0);
                        if (cents < 0.0 || cents > 99.0) return false;
                        CreditMeter& m = g.settings.credits;
                        return m.Set(m.Credits(), static_cast<int>(cents));
                    },
            }));
    return rows;
}

RecordRow ActiveTableRow(const PokerGame& game) {
    RecordRow row = Row(kActiveTbl, game.ident.gameName, "%i",
                        Integer(0, 0, INT_MAX, [](auto& g) { return &g.ident.activeTable; }));
    row.readWhenChosen = true;
    return row;
}

RecordRow RetireErrorsRow() {
    IntegerField retire = Integer(kRetireErrorAfter, 0, kMaxRetireErrorAfter,
                                  [](auto& g) { return &g.errorLog.retireAfter; });
    retire.writesDefault = false;
    return Row(kMain, "RetireErrors", "%i", std::move(retire));
}

RecordRows SettingsRows(const PokerGame& game) {
    const int maxBet = game.rules->payTable.maxBet;
    // A bet the table cannot take is the table's whole bet, the usual bet of the machine.
    IntegerField bet = Integer(5, 1, maxBet, [](auto& g) { return &g.settings.bet; });
    bet.fallback = maxBet;
    // Any number is a speed: 3 fast, 2 normal, every other slow.
    IntegerField speed = Integer(2, INT_MIN, INT_MAX, [](auto& g) { return &g.settings.speed; });
    speed.set = [](PokerGame& g, std::int64_t v) {
        ApplySpeed(g, static_cast<int>(v));
        return true;
    };
    RecordRow gameId = Row(kMain, "GameID", "%i",
                           Integer(300, INT_MIN, INT_MAX, [](auto& g) { return &g.ident.gameId; }));
    gameId.readWhenChosen = true;
    RecordRow gameName{kMain, "GameName", "%s",
                       TextField{[](const PokerGame& g) { return g.ident.gameName; }}, true};

    RecordRows rows;
    rows.push_back(Row(
        kMain, "Mode", "%i",
        Integer(kModeCasino, kModeCasino, kModeDrill, [](auto& g) { return &g.settings.mode; })));
    Append(rows, MoneyRows());
    rows.push_back(Row(kMain, "Bet", "%i", std::move(bet)));
    rows.push_back(std::move(gameId));
    rows.push_back(std::move(gameName));
    rows.push_back(ActiveTableRow(game));
    rows.push_back(Row(kMain, "CreditsEntered", "%li", Integer(0, 0, kMaxStoredCount, [](auto& g) {
                           return &g.settings.creditsEntered;
                       })));
    rows.push_back(Row(kMain, "DollarIn", "%li", Integer(100, 1, kMaxDollarIn, [](auto& g) {
                           return &g.settings.dollarIn;
                       })));
    rows.push_back(Row(kMain, "DoubleUp", "%i",
                       Integer(1, 0, 1, [](auto& g) { return &g.settings.doubleUpEnabled; })));
    rows.push_back(Row(kMain, "ShowDollar", "%i",
                       Integer(1, 0, 1, [](auto& g) { return &g.settings.showDollar; })));
    rows.push_back(
        Row(kMain, "Sounds", "%i", Integer(1, 0, 1, [](auto& g) { return &g.settings.sounds; })));
    rows.push_back(Row(kMain, "Speed", "%i", std::move(speed)));
    // Hands a round deals; files from before the choice have no key and play one.
    IntegerField hands =
        Integer(1, 1, kMaxMachineHands, [](auto& g) { return &g.settings.handsPerRound; });
    hands.set = [](PokerGame& g, std::int64_t v) {
        if (!IsHandsChoice(static_cast<int>(v))) return false;
        g.settings.handsPerRound = static_cast<int>(v);
        return true;
    };
    rows.push_back(Row(kMain, "Hands", "%i", std::move(hands)));
    rows.push_back(RetireErrorsRow());
    return rows;
}

RecordRows LineWinRows(const PokerGame& game) {
    const PayTable& table = game.rules->payTable;
    const int lines = std::min(
        {table.payLineCount, static_cast<int>(table.lines.size()), static_cast<int>(kMaxPayLines)});
    RecordRows rows;
    for (int i = 0; i < lines; ++i) {
        rows.push_back(
            Row(game.ident.statsSection, "PayLine" + std::to_string(i) + "Won", "%li",
                Integer(0, 0, kMaxStoredCount, [i](auto& g) { return &g.stats.lineWins[i]; })));
    }
    return rows;
}

RecordRows StatisticsRows(const PokerGame& game) {
    const std::string& s = game.ident.statsSection;
    RecordRows rows;
    const std::pair<const char*, long Counters::*> counts[] = {
        {"CreditsPlayed", &Counters::creditsPlayed},
        {"CreditsWon", &Counters::creditsWon},
        {"HandsPlayed", &Counters::handsPlayed},
        {"HandsWon", &Counters::handsWon},
        {"DblUpCredits", &Counters::dblUpCredits},
        {"BonusCredits", &Counters::bonusCredits},
        {"DblUpCreditsLost", &Counters::dblUpCreditsLost},
        {"DblUpTrys", &Counters::dblUpTrys},
        {"DblUpsLost", &Counters::dblUpsLost},
        {"DblUpsTied", &Counters::dblUpsTied},
        {"BonusTrys", &Counters::bonusTrys},
        {"PlayErrors", &Counters::playErrors},
    };
    for (const auto& [key, member] : counts) rows.push_back(Row(s, key, "%li", Count(member)));
    // Files from before multi-hand rounds have no key: every hand was a round of its own, so
    // they read as the hands played (as does a damaged value).
    IntegerField rounds = Count(&Counters::roundsPlayed);
    rounds.def = -1;
    rounds.fallback = -1;
    rounds.set = [](PokerGame& g, std::int64_t v) {
        Counters& c = g.stats.game;
        c.roundsPlayed = v < 0 ? c.handsPlayed : static_cast<long>(v);
        return true;
    };
    rows.push_back(Row(s, "RoundsPlayed", "%li", std::move(rounds)));
    // The coin the credit counters are counted in; anything but a coin (or no key, in files from
    // before it) reads as 0, the machine's coin.
    rows.push_back(
        Row(s, "StatsCoin", "%3.2f",
            DecimalField{
                .def = 0.0,
                .min = kLowest,
                .max = kHighest,
                .get = [](const PokerGame& g) { return g.stats.countedCoinCents / 100.0; },
                .set =
                    [](PokerGame& g, double v) {
                        g.stats.countedCoinCents = CoinCentsOf(v);
                        return true;
                    },
            }));
    rows.push_back(Row(s, "BestER", "%-12.4f",
                       Decimal(0.0, kLowest, kHighest, [](auto& g) { return &g.stats.bestER; })));
    rows.push_back(Row(s, "ErrCost", "%-12.4f",
                       Decimal(0.0, kLowest, kHighest, [](auto& g) { return &g.stats.errCost; })));
    Append(rows, LineWinRows(game));
    const int deckSize = game.deck.Size();
    for (int i = 0; i < 5; ++i) {
        rows.push_back(Row(s, "SetCard" + std::to_string(i), "%i",
                           PresetCard(&HandState::setCards, i, i, deckSize)));
    }
    for (int i = 0; i < 5; ++i) {
        rows.push_back(Row(s, "SetDraw" + std::to_string(i), "%i",
                           PresetCard(&HandState::setDraws, i, 5 + i, deckSize)));
    }
    rows.push_back(Row(s, "NextError", "%i",
                       Integer(0, 0, game.errorLog.errorLogSize - 1,
                               [](auto& g) { return &g.errorLog.nextError; })));
    return rows;
}

RecordRow ElapsedTimeRow(const PokerGame& game) {
    DecimalField hours = Decimal(0.0, 0.0, kHighest, [](auto& g) { return &g.stats.elapsedHours; });
    hours.get = [](const PokerGame& g) { return g.stats.elapsedHours + g.stats.sessionHours; };
    return Row(game.ident.statsSection, "ElapsedTime", "%.2f", std::move(hours));
}

RecordRows ProgressiveRows(const PokerGame& game) {
    const std::string& s = game.ident.statsSection;
    // A decimal key of the meter, in dollars (or percent) as written, held in `unit`s.
    auto scaled = [](double max, double unit, std::int64_t ProgressiveMeter::*member) {
        return DecimalField{
            .def = 0.0,
            .min = 0.0,
            .max = max,
            .get =
                [unit, member](const PokerGame& g) {
                    return static_cast<double>(g.progressive.meter.*member) / unit;
                },
            .set =
                [unit, member](PokerGame& g, double v) {
                    g.progressive.meter.*member = std::llround(v * unit);
                    return true;
                },
        };
    };
    constexpr double kMicros = static_cast<double>(kMeterMicrosPerDollar);
    RecordRows rows;
    rows.push_back(Row(s, "Progressive", "%i",
                       IntegerField{
                           .def = 0,
                           .min = 0,
                           .max = 1,
                           .fallback = 0,
                           .get = [](const PokerGame& g) { return g.progressive.meter.on ? 1 : 0; },
                           .set =
                               [](PokerGame& g, std::int64_t v) {
                                   g.progressive.meter.on = v != 0;
                                   return true;
                               },
                       }));
    rows.push_back(
        Row(s, "ProgMeter", "%.6f", scaled(kMaxMeterDollars, kMicros, &ProgressiveMeter::micros)));
    rows.push_back(Row(s, "ProgReset", "%.2f",
                       scaled(kMaxMeterDollars, kMicros, &ProgressiveMeter::resetMicros)));
    rows.push_back(
        Row(s, "ProgShare", "%.2f",
            DecimalField{
                .def = 0.0,
                .min = 0.0,
                .max = kMaxMeterShare / 100.0,
                .get = [](const PokerGame& g) { return g.progressive.meter.share / 100.0; },
                .set =
                    [](PokerGame& g, double v) {
                        g.progressive.meter.share = static_cast<int>(std::lround(v * 100.0));
                        return true;
                    },
            }));
    return rows;
}

void ReadRecord(PokerGame& game, const RecordRow& row) {
    if (game.files.store == nullptr) return;
    const auto* t = std::get_if<TextField>(&row.field);
    const int chars = t != nullptr ? std::max(t->maxChars + 1, kValueChars) : kValueChars;
    const std::string text =
        game.files.store->GetString(row.section, row.key, kMissing, chars, game.files.gameFile);
    if (const auto* f = std::get_if<IntegerField>(&row.field)) {
        ReadInteger(game, *f, text);
    } else if (const auto* d = std::get_if<DecimalField>(&row.field)) {
        ReadDecimalField(game, *d, text);
    } else if (t != nullptr && t->set) {
        if (text != kMissing && t->set(game, text)) return;
        [[maybe_unused]] const bool taken = t->set(game, std::string());
        assert(taken);
    }
}

void ReadRecords(PokerGame& game, const RecordRows& rows) {
    for (const RecordRow& row : rows) {
        if (!row.readWhenChosen) ReadRecord(game, row);
    }
}

void WriteRecord(const PokerGame& game, const RecordRow& row) {
    if (game.files.store == nullptr) return;
    ProfileFile& store = *game.files.store;
    const std::string& file = game.files.gameFile;
    if (const auto* f = std::get_if<IntegerField>(&row.field)) {
        // "%i" and "%li" both write the decimal digits; an "%i" key holds an int.
        const std::int64_t value = f->get(game);
        if (!f->writesDefault && value == f->def) {
            store.WriteString(row.section.c_str(), row.key.c_str(), nullptr, file);
            return;
        }
        assert(std::string_view(row.format) == "%li" || (value >= INT_MIN && value <= INT_MAX));
        store.WriteLong(row.section, row.key, static_cast<long>(value), file);
    } else if (const auto* d = std::get_if<DecimalField>(&row.field)) {
        store.WriteDouble(row.section, row.key, d->get(game), row.format, file);
    } else if (const auto* t = std::get_if<TextField>(&row.field)) {
        const std::string text = t->get(game);
        const bool deletes = t->set && text.empty();
        store.WriteString(row.section.c_str(), row.key.c_str(), deletes ? nullptr : text.c_str(),
                          file);
    }
}

void WriteRecords(const PokerGame& game, const RecordRows& rows) {
    for (const RecordRow& row : rows) WriteRecord(game, row);
}

bool FlushRecords(const PokerGame& game) {
    return game.files.store != nullptr && game.files.store->Flush();
}

}  // namespace quintor
