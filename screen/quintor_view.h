#pragma once

// CQuintorView: the machine screen. It draws the cabinet (pay table, cards, buttons, meters) into
// a canvas of the window's size, runs the deal, draw, Pick 'Em and preset-card sequences on the
// play game with real pauses, and turns mouse and keys into machine actions. Everything it draws
// goes to the canvas at once, as on a real device context; the window shows the canvas.
//
// Input that arrives while a sequence runs (its pauses keep the window alive) is queued and
// handled when the sequence is over; during the payout count-up it also stops the count.

#include <QImage>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/combined_random.h"
#include "play/game_switch.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "play/stages.h"
#include "screen/artwork.h"
#include "screen/pacing.h"
#include "screen/screen_fonts.h"
#include "screen/screen_layout.h"
#include "screen/screen_prompts.h"
#include "screen/sound_player.h"
#include "strategy/strategy_card.h"

class QPainter;

namespace quintor {

class CQuintorView : public QWidget, public ScreenSink {
    Q_OBJECT
  public:
    // soundDirectory holds the wave files (the program's directory).
    // The view draws from machine.View() and changes the machine only through its methods.
    CQuintorView(Machine& machine, const std::string& soundDirectory, QWidget* parent = nullptr);
    ~CQuintorView() override;

    // Tests and the benchmark replace the real services.
    void SetPacer(Pacer* pacer);
    void SetSoundPlayer(SoundPlayer* player);
    void SetPrompts(ScreenPrompts* prompts);
    // What the Best Play Error dialog's "Analysis" button opens (the hand analysis), over `over`.
    void SetHandAnalysis(std::function<void(QWidget* over)> open);
    // Where the play-error check finds the strategy card of the play game's table: a card at hand,
    // or nullptr (never one made on the spot). Without it the check names no rules.
    void SetStrategyCards(std::function<const StrategyCard*()> cardAtHand) {
        cardAtHand_ = std::move(cardAtHand);
    }

    // Five card backs, "PRESS DEAL", a fresh seed for the machine's bonus draws. Also after a
    // document is created or opened.
    void InitialUpdate();

    // ScreenSink (the game switch, GAME OVER, the document's commands).
    void UpdateTitle() override;
    void LayoutChanged(bool fullRepaint) override;
    void ShowMessage(std::string_view text) override;
    void Repaint() override;
    void RedrawMeters() override;
    void RedrawCoinSign() override;
    void Beep() override;

    // Input reached the window elsewhere (a menu opening): stops a running payout count-up.
    void NoteInput() { inputSeen_ = true; }

    // Lays the screen out for a client area of cx x cy and repaints (what a resize does).
    void OnResize(int cx, int cy);

    // ---- Play ----
    void PressDealDraw();
    void PlayPickEm(int choice);
    void PlayPresetHand();
    void PlayPresetPickEm(int choice);
    void BetOne();
    void BetMax();
    void ToggleHold(int i);
    void CountUpPayout();
    void UpdateStatus();
    void RedrawStatus();
    void ToggleShowCash();
    // The double-up stage: DBL UP released while offered, and the pick of screen position 2 to 5.
    void StartDoubleUpStage();
    void PickDoubleUpCard(int position);
    // The bonus stages: the SPIN press, a shot at target 0..4, a guess (kRed or kBlack).
    void Spin();
    void ShootTarget(int i);
    void ChooseRedBlack(int c);
    // The hint key (?, the trainer panel's Hint): outlines the cards best play holds (in Pick
    // 'Em the pile), without holding them; the next draw takes the marks away.
    void MarkBestPlay();

    // ---- Drawing (on the canvas) ----
    void DrawCard(int card, int x, int y, bool onCard);
    void DrawPickCard(int card, int position);
    void DrawHeldLabel(int i);
    void DrawButton(ButtonKind kind, const Rect& where, bool pressed);
    void DrawCreditsMeter();
    void DrawCreditsLabel();
    void DrawBetMeter();
    void DrawCoinSign();
    void HighlightPayLine(int line);
    void RestorePayLine(int line);
    void Erase(const Rect& r);
    void FillBox(const Rect& r, const QColor& outline, const QColor& inside);
    void DrawPixmapAt(int x, int y, const QPixmap& picture);

    // ---- For tests and the benchmark ----
    const ScreenLayout& Layout() const { return layout_; }
    const QImage& Canvas() const { return canvas_; }
    const std::string& MessageText() const { return messageText_; }
    // When enabled, every element drawn and every sound is recorded, in order.
    void SetDrawLogEnabled(bool on) { logEnabled_ = on; }
    std::vector<std::string>& DrawLog() { return drawLog_; }
    bool FirstDrawCheck() const { return game_.flow.firstDrawCheck; }
    bool SequenceRunning() const { return busyDepth_ > 0; }
    // Where the machine's double-up stage takes its cards (tests script them).
    void SetDoubleUpCards(DoubleUpStage::CardSource cards) {
        machine_.SetDoubleUpCards(std::move(cards));
    }
    // Replaces the machine's random source of the bonus stages (tests script it); empty restores
    // it.
    void SetViewRandom(BonusRandom random);
    const TargetStage& TargetMachine() const { return game_.stages.target; }
    // The texts of money and credits as the meters show them.
    std::string MoneyText(long credits) const;

  signals:
    // Menu commands reached from the screen (Cash Out, Assign Fixed Hand, Hand Analysis, Game Play
    // analysis, Edit Pay Table, Help Index), with the menu's command identifier.
    void commandRequested(int id);
    // The pay table manager for the current game (T key, double click on the pay table).
    void payTableManagerRequested();
    // The game name changed: the title needs refreshing.
    void titleUpdateRequested();
    // An input or a hand's sequence has run to its end (with the input queued meanwhile): what
    // shows the machine beside the screen reads it again.
    void sequenceEnded();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    // Watches the dialogs of this window close, to take the keyboard back (see TakeFocusBack).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class InputKind { kLeftDown, kLeftUp, kRightDown, kDoubleClick, kKey };
    struct Input {
        InputKind kind;
        int x = 0, y = 0;
        int key = 0;
    };
    // Counts the sequences running; the outermost one handles the queued input when it ends.
    class Sequence {
      public:
        explicit Sequence(CQuintorView& v) : v_(v) { ++v_.busyDepth_; }
        ~Sequence();
        Sequence(const Sequence&) = delete;
        Sequence& operator=(const Sequence&) = delete;

      private:
        CQuintorView& v_;
    };
    class CheckPrompter;
    class HandScreen;
    class PickEmScreen;
    class PresetScreen;
    class PresetPickEmScreen;

    // Input.
    void Receive(const Input& in);
    void Handle(const Input& in);
    void LeftDown(int x, int y);
    void LeftUp(int x, int y);
    void RightDown(int x, int y);
    void DoubleClick(int x, int y);
    void KeyUp(int key);
    void ResetStatisticsAsked();
    bool StageActive() const;
    bool Holding() const;
    bool PickEm() const;
    int HitPosition(int x, int y, int first, int last, bool* onButton) const;
    void ReleasePressedButton();
    void TakeFocusBack();

    // Sequences.
    void ShowDealtLine();
    void ShowDealFinished();
    void ShowPickPiles();
    void DrawPosition(int i);
    // MarkBestPlay's outlines; the ? key's input runs here, between the hand's sequences.
    void DrawBestPlayMarks();
    // Draws the cards MarkBestPlay outlined again, plain.
    void ClearBestPlayMarks();
    void DrawBackAt(int i);
    void ErasePileArea(int i);
    void EraseHeldLabel(int i);
    void EraseSneakPeak();
    // The hands of a multi-hand round beside the dealt one (screen/quintor_view_multi.cpp): all
    // of them as the machine stands (card backs, the held cards while holding, the drawn hands
    // with their lines after the draw), or one of them.
    void DrawExtraHands();
    void DrawExtraHand(int e);
    void DrawMiniCard(int card, const Rect& r);
    // What the round paid, as the message and the count-up show it: every hand's pay after a
    // multi-hand round's draw, the hand's own otherwise.
    long ShownWin() const;
    void DrawDoubleUpCard(int i, bool faceUp);
    void DrawDoubleUpAmounts();
    void DrawDoubleUpScreen();
    void EndDoubleUpStage();
    void DrawSneakPeak();
    void ShowBonusStarts(const BonusStarts& started);
    void DrawFifthCardLabel(const char* text);
    void ShowSpinStage();
    void DrawSpinWindow(long amount, bool withAmount);
    void DrawSpinButton(bool pressed);
    void ShowTargetStage();
    void DrawTarget(int i);
    void DrawTargetValue(int i, const QColor& colour);
    void ShowRedBlackStage();
    void DrawRedBlackBoxes(int lit);
    void DrawRedBlackStage();
    void DrawBonusStages();
    void Pause(int ms, bool allowInput = false);
    void PlaySoundFile(const char* name, bool wait);
    void Alert(AlertSound kind);

    // Drawing helpers.
    QPainter& P();
    void Dirty(const Rect& r);
    void DrawTextAt(int fontHeight, int x, int y, std::string_view text, const QColor& colour);
    void DrawTextFitted(int fontHeight, int x, int y, int maxWidth, std::string_view text,
                        const QColor& colour);
    void DrawTextIn(int fontHeight, const Rect& r, std::string_view text, const QColor& colour);
    enum class Align { kLeft, kCentre, kRight };
    void DrawTextInArea(int fontHeight, const Rect& area, std::string_view text,
                        const QColor& colour, Align align);
    void DrawCreditsText(const std::string& text);
    void DrawAmount(int line, int column, int amount);
    void DrawPayTable();
    // The progressive meter above the pay table and the royal's five-coin amount beside it, when
    // the table has a meter (screen/quintor_view_meter.cpp).
    void DrawProgressiveMeter();
    void PaintPayLine(int line, bool lit);
    int LineAmount(int line) const;
    bool CharlieShown() const;
    bool LineSoundWanted() const;
    void DrawMessageBox();
    void Log(std::string entry);
    // The strategy card of the play game's table, when one is at hand.
    const StrategyCard* CardForCheck();

    Machine& machine_;
    const PokerGame& game_;  // machine_.View()
    ScreenLayout layout_;
    QtTextMeasurer fonts_;
    Artwork art_;
    QImage canvas_;
    std::unique_ptr<QPainter> painter_;
    int painterDepth_ = 0;

    EventLoopPacer realPacer_;
    QtSoundPlayer realSounds_;
    std::unique_ptr<DialogPrompts> realPrompts_;
    Pacer* pacer_;
    SoundPlayer* sounds_;
    ScreenPrompts* prompts_;
    std::unique_ptr<CheckPrompter> checkPrompter_;
    std::function<const StrategyCard*()> cardAtHand_;

    // Play state of the view.
    std::string messageText_ = "PRESS DEAL";
    bool statusComposed_ = false;  // messageText_ came from UpdateStatus
    bool painting_ = false;
    bool inputSeen_ = false;
    bool hintShown_ = false;  // MarkBestPlay's outlines are on the cards

    int busyDepth_ = 0;
    std::deque<Input> queue_;
    // A button drawn pressed by a left press, drawn released again when the button goes up.
    ButtonKind pressedKind_ = ButtonKind::kDeal;
    Rect pressedRect_;
    bool pressedShown_ = false;
    // The left release that ends a double click: the click's first press and release acted.
    bool doubleClickRelease_ = false;
    // Keys pressed with Ctrl, Alt or Meta (a menu's shortcut among them): their release is not
    // the machine's plain key.
    std::vector<int> chordKeys_;

    bool logEnabled_ = false;
    std::vector<std::string> drawLog_;
};

}  // namespace quintor
