// CQuintorView: mouse and keys. Left presses only show pressed buttons and flip holds; actions
// happen when the left button goes up over a button; the right button is a shortcut for the
// usual next step; keys act when released, never on auto-repeat.

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "document/command_ids.h"
#include "play/game_settings.h"
#include "play/multi_hand_round.h"
#include "screen/quintor_view.h"
#include "store/profile_file.h"

namespace quintor {

void CQuintorView::mousePressEvent(QMouseEvent* event) {
    doubleClickRelease_ = false;  // a release a dialog took is not waited for
    const QPoint pt = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        Receive(Input{InputKind::kLeftDown, pt.x(), pt.y(), 0});
    } else if (event->button() == Qt::RightButton) {
        Receive(Input{InputKind::kRightDown, pt.x(), pt.y(), 0});
    }
}

void CQuintorView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pt = event->position().toPoint();
    if (doubleClickRelease_) {
        doubleClickRelease_ = false;
        return;
    }
    Receive(Input{InputKind::kLeftUp, pt.x(), pt.y(), 0});
}

// A double click is the second press of a quick pair: one press, whatever the button. Only the
// left one on the pay table means something of its own; the right one already acted on its first
// press, and the release that ends a left one does nothing.
void CQuintorView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint pt = event->position().toPoint();
    doubleClickRelease_ = true;
    Receive(Input{InputKind::kDoubleClick, pt.x(), pt.y(), 0});
}

namespace {

bool IsChord(const QKeyEvent& event) {
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// Notes or forgets a key pressed with a modifier: its press may come twice (as the shortcut check
// and as the press), and a plain press starts a keystroke of its own.
void NoteChord(std::vector<int>& chords, const QKeyEvent& event) {
    const auto at = std::find(chords.begin(), chords.end(), event.key());
    if (IsChord(event)) {
        if (at == chords.end()) chords.push_back(event.key());
    } else if (at != chords.end()) {
        chords.erase(at);
    }
}

}  // namespace

void CQuintorView::keyPressEvent(QKeyEvent* event) {
    // Keys act on release; presses (and their auto-repeat) do nothing, but the machine's keys are
    // taken so they do not travel to the frame.
    if (!event->isAutoRepeat()) NoteChord(chordKeys_, *event);
    event->accept();
}

void CQuintorView::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    // Ctrl+S is Save, not S: a key pressed with Ctrl, Alt or Meta is no machine key, even when
    // the modifier goes up first.
    const auto chord = std::find(chordKeys_.begin(), chordKeys_.end(), event->key());
    if (chord != chordKeys_.end()) {
        chordKeys_.erase(chord);
        return;
    }
    if (IsChord(*event)) return;
    Receive(Input{InputKind::kKey, 0, 0, event->key()});
}

bool CQuintorView::eventFilter(QObject* watched, QEvent* event) {
    // A menu's shortcut takes its key press before the window sees it; the release still comes.
    if (watched == this && event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (IsChord(key)) NoteChord(chordKeys_, key);
    }
    if (event->type() == QEvent::Hide && watched->isWidgetType()) {
        const auto* dialog = qobject_cast<const QDialog*>(watched);
        // Only the window's own dialogs: one opened over another dialog gives the keyboard back
        // to that dialog.
        if (dialog != nullptr && dialog->isWindow() && dialog->parentWidget() != nullptr &&
            dialog->parentWidget()->window() == window()) {
            QTimer::singleShot(0, this, &CQuintorView::TakeFocusBack);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A closed dialog or message box leaves no window active (and no focus) on some platforms, and
// the machine would ignore the keyboard until clicked. Once no other dialog is open, the window
// is activated again and the machine takes the keys.
void CQuintorView::TakeFocusBack() {
    if (!isVisible() || QApplication::activeModalWidget() != nullptr) return;
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != window()) return;  // the player went elsewhere
    if (active == nullptr) window()->activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void CQuintorView::Receive(const Input& in) {
    inputSeen_ = true;  // stops a running count-up
    if (busyDepth_ > 0) {
        queue_.push_back(in);
        return;
    }
    Sequence seq(*this);
    Handle(in);
}

void CQuintorView::Handle(const Input& in) {
    switch (in.kind) {
        case InputKind::kLeftDown:
            LeftDown(in.x, in.y);
            break;
        case InputKind::kLeftUp:
            LeftUp(in.x, in.y);
            break;
        case InputKind::kRightDown:
            RightDown(in.x, in.y);
            break;
        case InputKind::kDoubleClick:
            DoubleClick(in.x, in.y);
            break;
        case InputKind::kKey:
            KeyUp(in.key);
            break;
    }
}

// The first position from `first` to `last` (0-based) whose HOLD/CANCEL button or card holds the
// point, -1 for none; onButton tells which of the two was hit.
int CQuintorView::HitPosition(int x, int y, int first, int last, bool* onButton) const {
    for (int i = first; i <= last; ++i) {
        const bool button = layout_.holdButtons[i].Contains(x, y);
        if (button || layout_.cards[i].Contains(x, y)) {
            if (onButton) *onButton = button;
            return i;
        }
    }
    return -1;
}

void CQuintorView::ReleasePressedButton() {
    if (!pressedShown_) return;
    pressedShown_ = false;
    // A DBL UP shown pressed is drawn up again only while it is still offered.
    if (pressedKind_ == ButtonKind::kDblUp && !game_.flow.DoubleUpOffered()) return;
    DrawButton(pressedKind_, pressedRect_, false);
}

void CQuintorView::LeftDown(int x, int y) {
    const ScreenLayout& L = layout_;
    auto pressed = [&](ButtonKind kind, const Rect& r) {
        DrawButton(kind, r, true);
        pressedKind_ = kind;
        pressedRect_ = r;
        pressedShown_ = true;
    };
    if (Holding() && !PickEm()) {
        bool onButton = false;
        const int i = HitPosition(x, y, 0, 4, &onButton);
        if (i >= 0) {
            if (onButton) pressed(ButtonKind::kHoldCancel, L.holdButtons[i]);
            ToggleHold(i);
            return;
        }
    } else if (Holding() && PickEm()) {
        for (int i = 3; i < 5; ++i) {
            if (L.holdButtons[i].Contains(x, y)) pressed(ButtonKind::kHoldCancel, L.holdButtons[i]);
        }
        return;
    } else if (game_.flow.InDoubleUp()) {
        for (int k = 1; k < 5; ++k) {
            if (game_.flow.PickAwaited() && L.holdButtons[k].Contains(x, y)) {
                pressed(ButtonKind::kPick, L.holdButtons[k]);
            }
        }
        return;
    } else {
        if (DoubleUpAvailable(game_) && L.dblUp.Contains(x, y)) {
            pressed(ButtonKind::kDblUp, L.dblUp);
        }
        if (StageActive()) return;
        if (L.bet1.Contains(x, y)) pressed(ButtonKind::kBet1, L.bet1);
        if (L.maxBet.Contains(x, y)) pressed(ButtonKind::kMaxBet, L.maxBet);
        if (L.creditsBox.Contains(x, y) || L.creditsLabel.Contains(x, y)) ToggleShowCash();
    }
    if (L.deal.Contains(x, y)) pressed(ButtonKind::kDeal, L.deal);
}

void CQuintorView::LeftUp(int x, int y) {
    const ScreenLayout& L = layout_;
    const MachineFlow& f = game_.flow;
    const bool wasShown = pressedShown_;
    const ButtonKind wasKind = pressedKind_;
    const Rect wasRect = pressedRect_;
    // Whatever was shown pressed comes back up, wherever the button is released.
    ReleasePressedButton();
    auto releasedOver = [&](ButtonKind kind, const Rect& r) {
        if (!(wasShown && wasKind == kind && wasRect == r)) DrawButton(kind, r, false);
    };
    if (f.InDoubleUp()) {
        // The pick: a card or button of positions 2 to 5 (the first is the dealer's).
        const int k = HitPosition(x, y, 1, 4, nullptr);
        if (k >= 0) {
            releasedOver(ButtonKind::kPick, L.holdButtons[k]);
            PickDoubleUpCard(k + 1);
        }
        return;
    }
    if (Holding() && !PickEm()) {
        bool onButton = false;
        const int i = HitPosition(x, y, 0, 4, &onButton);
        if (i >= 0) {
            releasedOver(ButtonKind::kHoldCancel, L.holdButtons[i]);
            return;
        }
    } else if (Holding() && PickEm()) {
        const int i = HitPosition(x, y, 3, 4, nullptr);
        if (i >= 0) {
            if (f.dealPresetCards) {
                PlayPresetPickEm(i);
            } else {
                PlayPickEm(i);
            }
        }
        return;
    } else {
        // The bonus stages answer only their own controls; each stage its own.
        if (f.InRedBlack() && (L.redBox.Contains(x, y) || L.blackBox.Contains(x, y))) {
            ChooseRedBlack(L.redBox.Contains(x, y) ? kRedGuess : kBlackGuess);
            return;
        }
        if (f.InSpin() && L.spinButton.Contains(x, y)) {
            Spin();
            return;
        }
        if (f.InTarget()) {
            for (int i = 0; i < TargetStage::kTargets; ++i) {
                if (!game_.stages.target.Shot(i) && L.targets[i].Contains(x, y)) {
                    ShootTarget(i);
                    return;
                }
            }
        }
        // Double up and a bonus stage share the amount won: no double up while a stage lasts.
        if (DoubleUpAvailable(game_) && L.dblUp.Contains(x, y)) {
            releasedOver(ButtonKind::kDblUp, L.dblUp);
            StartDoubleUpStage();
            return;
        }
        if (StageActive()) return;
        if (L.bet1.Contains(x, y) || L.betLabel.Contains(x, y) || L.betBox.Contains(x, y)) {
            BetOne();
            return;
        }
        if (L.maxBet.Contains(x, y)) {
            BetMax();
            releasedOver(ButtonKind::kMaxBet, L.maxBet);
            return;
        }
    }
    if (L.deal.Contains(x, y)) {
        releasedOver(ButtonKind::kDeal, L.deal);
        PressDealDraw();
    }
}

void CQuintorView::RightDown(int x, int y) {
    if (StageActive()) return;
    const ScreenLayout& L = layout_;
    const bool onBet = L.betLabel.Contains(x, y) || L.betBox.Contains(x, y);
    if (!Holding()) {
        if (L.deal.Contains(x, y)) {
            emit commandRequested(cmd::kAssignFixedHand);
        } else if (onBet) {
            BetMax();
        } else if (L.creditsBox.Contains(x, y) || L.creditsLabel.Contains(x, y)) {
            emit commandRequested(cmd::kCashOut);
        } else {
            PressDealDraw();
        }
        return;
    }
    if (game_.flow.dealPresetCards && L.deal.Contains(x, y)) {
        emit commandRequested(cmd::kAssignFixedHand);
        return;
    }
    if (PickEm() || onBet) return;
    PressDealDraw();
}

void CQuintorView::DoubleClick(int x, int y) {
    // Elsewhere the pair was one press, already handled.
    if (!StageActive() && layout_.PayTableArea().Contains(x, y)) emit payTableManagerRequested();
}

// The 0 key: every figure of the game's and the session's statistics goes, so the player is
// asked first, and told when the game file could not take the zeros.
void CQuintorView::ResetStatisticsAsked() {
    if (!prompts_->AskYesNo("Reset all statistics of this game and table to zero? The error log is "
                            "kept.",
                            "Reset Statistics")) {
        return;
    }
    machine_.ResetStatistics(false);
    if (!machine_.SaveSettings(true)) {
        std::string failed = game_.files.gameFile;
        if (game_.files.store != nullptr && !game_.files.store->FailedFile().empty()) {
            failed = game_.files.store->FailedFile();
        }
        prompts_->Message("Could not write \"" + failed +
                              "\". The statistics are zero in memory: save again once the file "
                              "can be written, or use File Save As to keep them in another file.",
                          "Error", MessageIcon::kStop);
    }
}

void CQuintorView::KeyUp(int key) {
    const ScreenLayout& L = layout_;
    const MachineFlow& f = game_.flow;
    // A key that stands for a click acts one pixel inside the named place.
    auto at = [](const Rect& r) { return std::pair<int, int>{r.left + 1, r.top + 1}; };
    if (StageActive()) {
        // During double up only the keys 2 to 5 act: the pick.
        if (f.InDoubleUp()) {
            if (key >= Qt::Key_2 && key <= Qt::Key_5) {
                const auto [x, y] = at(L.cards[key - Qt::Key_1]);
                LeftUp(x, y);
            }
            return;
        }
        if (f.InRedBlack() && (key == Qt::Key_R || key == Qt::Key_B)) {
            const auto [x, y] = at(key == Qt::Key_R ? L.redBox : L.blackBox);
            LeftUp(x, y);
        } else if (f.InSpin() && key == Qt::Key_S) {
            const auto [x, y] = at(L.spinButton);
            LeftUp(x, y);
        } else if (f.InTarget() && key >= Qt::Key_1 && key <= Qt::Key_5) {
            const auto [x, y] = at(L.targets[key - Qt::Key_1]);
            LeftUp(x, y);
        }
        return;
    }
    switch (key) {
        case Qt::Key_Question:
            DrawBestPlayMarks();
            break;
        case Qt::Key_Space:
        case Qt::Key_D:
            if (!(PickEm() && Holding())) PressDealDraw();
            break;
        case Qt::Key_1:
        case Qt::Key_2:
        case Qt::Key_3:
        case Qt::Key_4:
        case Qt::Key_5: {
            const auto [x, y] = at(L.cards[key - Qt::Key_1]);
            LeftDown(x, y);
            // A key press draws no pressed button; nothing stays shown pressed.
            pressedShown_ = false;
            break;
        }
        case Qt::Key_B: {
            const auto [x, y] = at(L.betBox);
            LeftUp(x, y);
            break;
        }
        case Qt::Key_M:
            if (!Holding()) {
                const auto [x, y] = at(L.betBox);
                RightDown(x, y);
            }
            break;
        case Qt::Key_U:
            if (game_.settings.doubleUpEnabled) {
                const auto [x, y] = at(L.dblUp);
                LeftUp(x, y);
            }
            break;
        case Qt::Key_C:
            ToggleShowCash();
            break;
        case Qt::Key_O:
            emit commandRequested(cmd::kCashOut);
            break;
        case Qt::Key_0:
            ResetStatisticsAsked();
            break;
        case Qt::Key_A:
            emit commandRequested(cmd::kAssignFixedHand);
            break;
        case Qt::Key_E:
            emit commandRequested(cmd::kEditPayTable);
            break;
        case Qt::Key_T:
            emit payTableManagerRequested();
            break;
        case Qt::Key_H:
            emit commandRequested(cmd::kAnalyzeHand);
            break;
        case Qt::Key_S:
            emit commandRequested(cmd::kAnalyzeGamePlay);
            break;
        case Qt::Key_F1:
            emit commandRequested(cmd::kHelpIndex);
            break;
        case Qt::Key_N: {
            // The next Hands choice, back to one hand after the most.
            const auto& choices = kHandsPerRoundChoices;
            const auto at = std::find(choices.begin(), choices.end(), HandsPerRound(game_));
            const auto next =
                at == choices.end() || at + 1 == choices.end() ? 0 : at + 1 - choices.begin();
            emit commandRequested(cmd::kHandsOne + static_cast<int>(next));
            break;
        }
        default:
            break;
    }
}

}  // namespace quintor
