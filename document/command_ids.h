#pragma once

// The command identifiers of the menu bar. They are fixed: the built-in games use their catalogue
// identifiers (300..356), the user games 9001..9010, and the File, Edit and Help entries the
// identifiers the desktop frameworks traditionally give them.

namespace quintor::cmd {

// File
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kAppExit = 57665;

// Edit (no handlers: the machine has nothing to edit)
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditPaste = 57637;

// Games
inline constexpr int kFirstBuiltInGame = 300;
inline constexpr int kLastBuiltInGame = 398;  // the range the Games menu checks
inline constexpr int kFirstUserGame = 9001;
inline constexpr int kLastUserGame = 9010;
// The tables of a built-in game in its Games submenu: table t of game g is
// kFirstGameTable + (g - kFirstBuiltInGame) * kGameTableSlots + t (a game has tables 0..255).
inline constexpr int kFirstGameTable = 10000;
inline constexpr int kGameTableSlots = 256;
inline constexpr int kLastGameTable =
    kFirstGameTable + (kLastBuiltInGame - kFirstBuiltInGame + 1) * kGameTableSlots - 1;

// Options
inline constexpr int kCashOut = 400;
inline constexpr int kResetStatistics = 401;
inline constexpr int kEditPayTable = 402;
inline constexpr int kAssignFixedHand = 403;
inline constexpr int kViewErrorLog = 404;
inline constexpr int kClearErrorLog = 405;
inline constexpr int kSoundEffects = 406;
inline constexpr int kDoubleUp = 407;
inline constexpr int kShowCash = 408;
inline constexpr int kCreatePayTable = 409;
inline constexpr int kAutoplay = 410;  // in the Play Mode menu
inline constexpr int kCalculateCombinations = 411;
inline constexpr int kEnterCredits = 412;
inline constexpr int kProgressiveMeter = 413;

// Play Mode: Casino, Warning, AutoHold and Error Log are 499 + mode.
inline constexpr int kModeCasino = 500;
inline constexpr int kModeWarning = 501;
inline constexpr int kModeAutoHold = 502;
inline constexpr int kModeErrorLog = 503;
inline constexpr int kFixedHand = 504;
// Drill (PlayMode kModeDrill), after the others: 499 + mode is Fixed Hand's.
inline constexpr int kModeDrill = 505;

// Coin: Nickel, Quarter, 50 Cents, Dollar.
inline constexpr int kCoinNickel = 600;
inline constexpr int kCoinQuarter = 601;
inline constexpr int kCoinHalf = 602;
inline constexpr int kCoinDollar = 603;
// Hands a round, in the Coin menu: 1, 3, 5, 10 (play/round_hands.h kHandsPerRoundChoices).
inline constexpr int kHandsOne = 610;
inline constexpr int kHandsThree = 611;
inline constexpr int kHandsFive = 612;
inline constexpr int kHandsTen = 613;

// Analyze
inline constexpr int kAnalyzeGamePlay = 700;
inline constexpr int kAnalyzeHand = 701;
inline constexpr int kAnalyzeGame = 702;
inline constexpr int kAnalyzeBankroll = 703;
inline constexpr int kAnalyzeStrategy = 704;
inline constexpr int kAnalyzeSkill = 705;

// Speed: Fast (3), Normal (2), Slow (1).
inline constexpr int kSpeedFast = 800;
inline constexpr int kSpeedNormal = 801;
inline constexpr int kSpeedSlow = 802;

// Help
inline constexpr int kHelpIndex = 57666;
inline constexpr int kAppAbout = 57664;

}  // namespace quintor::cmd
