#pragma once

// Autoplay: the analysis machine plays a number of hands by best play (AutoHold), putting in 100
// dollars whenever the credits run short of the bet, so that the statistics show what the game and
// table pay back. The play game is never touched.

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/progress_sink.h"
#include "play/poker_game.h"

namespace quintor {

// Passes before each autoplay deal. One pass of the deck's shuffle is far from uniform (the bottom
// card stays put about 37% of the time); each further pass shrinks the error about 2.8 times. After
// ten every card's chance of any position is within 0.2% of uniform and the places of any two cards
// are within 3.4e-5 of uniform in total variation, computed exactly by shuffle_uniformity in bench/
// for 52 and 57 cards; more passes only cost time.
inline constexpr int kAutoplayShufflePasses = 10;

// How autoplay answers the double-up offer of a winning hand: how many doubles to take in a row
// before collecting (a tie tries again and does not count; a loss ends the stage). 0, the
// default, never presses DBL UP.
struct DoubleUpPolicy {
    int doublings = 0;
};

struct AutoplayOptions {
    std::string gameName;
    int table = -1;  // -1: the game's active table in the game file
    // Rounds to play: deals, each of handsPerRound hands from the one hold.
    long hands = 0;
    int handsPerRound = 1;
    // The analysis game's deck is seeded with the seed (without one, with a seed drawn from the
    // system's random device) and shuffled exactly passesBetweenHands passes before each deal (in
    // place of the shuffling the program does while it waits), so a run repeats exactly from its
    // seed whatever the clock says.
    bool seeded = false;
    std::uint32_t seed = 0;
    int passesBetweenHands = kAutoplayShufflePasses;
    DoubleUpPolicy doubleUp;
};

struct AutoplayResult {
    bool started = false;  // false: no such table or hand count (nothing was played)
    bool cancelled = false;
    long roundsPlayed = 0;   // rounds (deals) completed by this run
    long handsPlayed = 0;    // hands completed by this run, every hand of each round
    long errorsSeen = 0;     // play-error checks that found the held cards worse than best play
    long bonusStages = 0;    // bonus stages played (Spin, Target, Red and Black)
    long doubleUps = 0;      // double-up stages played
    std::uint32_t seed = 0;  // the deck's seed: the one given or the one drawn
};

// Sets up the analysis game for the named game and table (its identifier from PlayableGameId; its
// bet and coin from the game file), resets its statistics (the file keeps its counters until a
// save; only ElapsedTime of that table is zeroed in the store, as every reset does), empties the
// credits, starts a new session in AutoHold mode and plays options.hands rounds of
// options.handsPerRound hands (a count that is no Hands choice, or more than one in a game that
// plays single hands, is refused: nothing is played). Deals from the deck
// only (preset cards are switched off on the analysis game). Double-draw games play their first
// draw only. In Pick 'Em the pile with the higher expected return is taken (the first on equal
// values). Every bonus stage a hand starts is played by its rules (one spin; three shots; black
// guessed until the first miss, black being the likelier colour), its draws from the machine's
// bonus source seeded from the run's seed; then double up by options.doubleUp, picking the first of
// the four cards (all four are alike unseen). The statistics count both as a player's would. The
// progress shows "Hands played...%i%" whenever the whole percentage changes; after every deal and
// every draw it is pumped and its cancel flag read: a cancel stops the run once the hand in
// progress is complete.
AutoplayResult Autoplay(PokerGame& game, const AutoplayOptions& options, ProgressSink& progress);

}  // namespace quintor
