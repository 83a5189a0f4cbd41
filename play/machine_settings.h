#pragma once

// The machine's settings, identity, files and placed hands as the Machine's methods change them
// (play/machine.h).

#include <array>
#include <string>

#include "play/poker_game.h"

namespace quintor {

// Names the game and table to load next (LoadGame, SelectGame); loads nothing.
void SetGameIdentity(PokerGame& game, int id, const std::string& name, int table);
void SetGameName(PokerGame& game, const std::string& name);
void SetGameId(PokerGame& game, int id);
void SetActiveTable(PokerGame& game, int table);

// The store and settings file a machine reads its games from, and the game file it keeps its
// money, settings and statistics in ("" for none).
void UseGameFiles(PokerGame& game, ProfileFile* store, const std::string& settingsFile,
                  const std::string& gameFile);
void SetGameFile(PokerGame& game, const std::string& path);
// Which export files the next whole-game analysis writes.
void SetAnalysisFiles(PokerGame& game, bool summary, bool detail);

// A play mode; preset play (Fixed Hand, the error log) ends with it.
void SetPlayMode(PokerGame& game, PlayMode mode);
// Error Log mode: the next deal replays the log from its first entry.
void EnterErrorLogMode(PokerGame& game);
// Preset play from the next deal on, or not.
void SetPresetPlay(PokerGame& game, bool on);
void ToggleSounds(PokerGame& game);
void ToggleDoubleUp(PokerGame& game);
void ToggleShowDollar(PokerGame& game);
// Error Log mode retires an entry held right `after` times (0: never); false, nothing changed,
// outside 0..kMaxRetireErrorAfter.
bool SetRetireErrors(PokerGame& game, int after);
// The bet (limited to 1..maxBet: maxBet when outside) and the coin.
void SetBetAndCoin(PokerGame& game, int bet, double coin, int maxBet);

// A new game file: Warning mode, a bet of at most 5, no preset play, no money, fresh statistics
// (saved by the caller).
void StartNewGameFile(PokerGame& game);

// Places a hand to value and its replacement cards (deck indices): the hand is the dealt one.
void PlaceHand(PokerGame& game, const std::array<int, 5>& hand, const std::array<int, 5>& draws);

}  // namespace quintor
