#pragma once

// The running program for the Qt tests of the window: the shipped files copied into a temporary
// program directory (the first start migrates them), message boxes and file dialogs answered from
// a script, helpers that answer the modal dialogs as they open, and a deck stacked by card names.

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "document/document_ui.h"
#include "document/main_menu.h"
#include "play/poker_game.h"
#include "screen/main_frame.h"

namespace quintor::testing_session {

inline void CopyShippedFiles(const std::string& dir) {
    for (const char* name : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/" + name,
                                   dir + "/" + name);
    }
}

// The document's message boxes and file dialogs, answered from a script: each file dialog takes
// the next scripted path (Cancel when none is left), each Yes/No question the next answer (Yes
// when none is left).
class ScriptedAnswers final : public MessagePrompter, public FileChooser {
  public:
    void Message(std::string_view text, std::string_view title, MessageIcon) override {
        messages.push_back(std::string(title) + ": " + std::string(text));
    }
    bool AskYesNo(std::string_view text, std::string_view) override {
        messages.push_back("? " + std::string(text));
        if (answers.empty()) return true;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    bool ChooseSaveFile(std::string_view, const std::string&, const std::string&,
                        std::string& path) override {
        ++fileDialogs;
        if (paths.empty()) return false;
        path = paths.front();
        paths.pop_front();
        return true;
    }
    bool ChooseOpenFile(const std::string& name, const std::string& dir,
                        std::string& path) override {
        return ChooseSaveFile({}, name, dir, path);
    }

    std::vector<std::string> messages;
    std::deque<std::string> paths;
    std::deque<bool> answers;
    int fileDialogs = 0;
};

// Acts on the windows that open while a command runs: each step waits for a modal window with its
// title and runs once on it, in order.
class ModalScript {
  public:
    struct Step {
        QString title;
        std::function<void(QWidget*)> act;
    };
    explicit ModalScript(std::vector<Step> steps) : steps_(steps.begin(), steps.end()) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr || steps_.empty() || w->windowTitle() != steps_.front().title) return;
            if (w == last_) return;
            last_ = w;
            const Step step = steps_.front();
            steps_.pop_front();
            // Acted on from a fresh call, so that a window the step opens in turn is seen too
            // (a timer does not fire again while its own handler runs).
            QTimer::singleShot(0, w, [step, w] { step.act(w); });
        });
        timer_.start();
    }
    bool Done() const { return steps_.empty(); }
    // The title of the window the script waits for, empty when done.
    QString Waiting() const { return steps_.empty() ? QString() : steps_.front().title; }

  private:
    std::deque<Step> steps_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

// Notes the title of every modal window that opens while it lives and closes each at once, as
// Escape would. Stops when destroyed.
class ModalLog {
  public:
    ModalLog() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w == nullptr || !w->isVisible() || w == last_) return;
            last_ = w;
            seen << w->windowTitle();
            QTimer::singleShot(0, w, [w] {
                if (auto* dialog = qobject_cast<QDialog*>(w)) {
                    dialog->reject();
                } else {
                    w->close();
                }
            });
        });
        timer_.start();
    }
    QStringList seen;

  private:
    QPointer<QWidget> last_;
    QTimer timer_;
};

// The deck index of a card by its two-letter code: rank "A23456789TJQK", suit "SHCD".
inline int CardIndex(const PokerGame& game, std::string_view code) {
    const std::string_view ranks = "A23456789TJQK";
    const std::string_view suits = "SHCD";
    const auto rank = ranks.find(code[0]);
    const auto suit = suits.find(code[1]);
    if (code.size() != 2 || rank == std::string_view::npos || suit == std::string_view::npos) {
        return -1;
    }
    return game.deck.FindCard(static_cast<int>(rank) + 1, static_cast<int>(suit) + 1);
}

// Puts the cards on top of the deck order: the first five are the next hand, the next ones its
// replacement cards. False when a code names no card of the deck.
inline bool StackDeck(PokerGame& game, std::initializer_list<const char*> codes) {
    auto& order = game.deck.order;
    int place = 0;
    for (const char* code : codes) {
        const int card = CardIndex(game, code);
        if (card < 0) return false;
        for (int k = place; k < game.deck.Size(); ++k) {
            if (order[k] == card) {
                std::swap(order[k], order[place]);
                break;
            }
        }
        if (order[place] != card) return false;
        ++place;
    }
    game.deck.passesSinceDeal = Deck::kUniformPasses;  // the stacked order is the one dealt
    return true;
}

// The action of a menu item as the player finds it: its popup opened (and so prepared) first.
// Null when no menu shows the item now.
inline QAction* MenuAction(CMainFrame& frame, int id) {
    const int position = MenuPositionOf(id);
    if (position < 0) return nullptr;
    QMenu* popup = frame.Popup(position);
    QMetaObject::invokeMethod(popup, "aboutToShow", Qt::DirectConnection);
    const std::function<QAction*(QMenu*)> find = [&](QMenu* menu) -> QAction* {
        // A game entry that opens its tables is the game's action too.
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator() && a->data().toInt() == id) return a;
            if (a->menu() != nullptr) {
                if (QAction* inner = find(a->menu())) return inner;
            }
        }
        return nullptr;
    };
    return find(popup);
}

}  // namespace quintor::testing_session
