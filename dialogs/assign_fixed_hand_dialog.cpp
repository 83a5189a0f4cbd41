/*
 * Builds a window of card buttons over a FixedHandChoice and gives the finished choice to the
 * machine on OK. A click on the grid, a joker, a starting slot, Clear or Last Dealt changes
 * choice_ and then calls Refresh, which redraws the images from it, so the buttons hold no choice
 * of their own. The constructor must create the whole set of buttons before its first Refresh,
 * which walks the arrays without null checks. Cancel goes to reject and leaves the machine alone.
 */
#include "dialogs/assign_fixed_hand_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "dialogs/card_images.h"
#include "dialogs/dialog_units.h"

namespace quintor {

namespace {

// The control number as decimal text: it becomes the Qt object name under which findChild can look
// the control up.
QString Id(int id) {
    return QString::number(id);
}

}  // namespace

// choice_ is built from game_, and game_ from the machine, so the header must keep declaring
// machine_, game_ and choice_ in this order: members are initialised in the order of declaration.
AssignFixedHandDialog::AssignFixedHandDialog(Machine& machine, QWidget* parent)
    : QDialog(parent), machine_(machine), game_(machine.View()), choice_(game_) {
    setWindowTitle(QStringLiteral("Assign Fixed Hand"));
    const DialogUnits units(*this);

    // Without auto-default, Enter on a focused image button still presses OK instead of placing a
    // card.
    auto imageButton = [&](QWidget* parentWidget, int id, int x, int y, int w, int h) {
        auto* b = new QPushButton(parentWidget);
        b->setObjectName(Id(id));
        b->setAutoDefault(false);
        PlaceControl(*b, units, x, y, w, h);
        // The icon leaves a rim of 2 pixels a side. It is measured from the button's size, so
        // PlaceControl has to run first.
        b->setIconSize(b->size() - QSize(4, 4));
        return b;
    };
    auto icon = [&](int id, int suit, int x, int y) {
        auto* l = new QLabel(this);
        // An id of 0 leaves the label without an object name.
        if (id != 0) l->setObjectName(Id(id));
        PlaceControl(*l, units, x, y, 11, 16);
        l->setPixmap(SuitImage(suit, l->size()));
        return l;
    };

    // The deck: a row per suit, ace to king, with the suit's icon on the left.
    for (int suit = 1; suit <= 4; ++suit) {
        const int y = 7 + (suit - 1) * 18;
        icon(0, suit, 7, y);
        for (int rank = 1; rank <= 13; ++rank) {
            // Ids and grid_ run in the same order: rank 1 of suit 2 has id 2013 and index 13, rank
            // 13 of suit 4 has id 2051 and index 51. The Ace of Stars follows with 2052 and 52.
            QPushButton* b = imageButton(this, 2000 + (suit - 1) * 13 + rank - 1,
                                         20 + (rank - 1) * 18, y, 17, 16);
            grid_[(suit - 1) * 13 + rank - 1] = b;
            // rank and suit are captured by value, since the loop is long over when the click
            // comes.
            connect(b, &QPushButton::clicked, this, [this, rank, suit] {
                choice_.PlaceCard(rank, suit);
                Refresh();
            });
        }
    }
    starIcon_ = icon(2059, 5, 7, 79);
    grid_[52] = imageButton(this, 2052, 20, 79, 17, 16);
    connect(grid_[52], &QPushButton::clicked, this, [this] {
        choice_.PlaceCard(kAce, kStars);
        Refresh();
    });
    for (int j = 0; j < 5; ++j) {
        jokers_[j] = imageButton(this, 2060 + j, 164 + j * 18, 79, 17, 16);
        // The handler does not say which joker was clicked; Refresh then asks JokerUsed which
        // buttons to blank.
        connect(jokers_[j], &QPushButton::clicked, this, [this] {
            choice_.PlaceJoker();
            Refresh();
        });
    }

    // Fills images in pairs, the upper half at i * 2 and the lower at i * 2 + 1, with ids in step:
    // slot 2 of the starting hand has 2074 and 2075. SlotButton, DrawButton and Refresh rely on
    // this layout.
    auto group = [&](const char* title, int x, std::array<QPushButton*, 10>& images, int firstId,
                     bool clickable) {
        auto* box = new QGroupBox(QString::fromLatin1(title), this);
        PlaceControl(*box, units, x, 99, 121, 52);
        for (int i = 0; i < 5; ++i) {
            for (int half = 0; half < 2; ++half) {
                QPushButton* b =
                    imageButton(box, firstId + i * 2 + half, 8 + i * 22, 11 + half * 18, 20, 17);
                images[i * 2 + half] = b;
                if (clickable) {
                    // Both halves capture the same i, so a click on the rank or on the suit picks
                    // the same slot.
                    connect(b, &QPushButton::clicked, this, [this, i] {
                        choice_.ClickSlot(i);
                        Refresh();
                    });
                } else {
                    b->setFocusPolicy(Qt::NoFocus);
                }
            }
        }
    };
    group("Starting Hand", 7, slots_, 2070, true);
    group("Draw Cards", 135, draws_, 2080, false);

    auto button = [&](const char* text, int id, int x) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        if (id != 0) b->setObjectName(Id(id));
        b->setAutoDefault(false);
        PlaceControl(*b, units, x, 156, 50, 14);
        return b;
    };
    ok_ = button("OK", 1, 20);
    cancel_ = button("Cancel", 2, 78);
    clear_ = button("Clear", 0, 136);
    lastDealt_ = button("Last Dealt", 0, 194);
    clear_->setObjectName(QStringLiteral("Clear"));
    lastDealt_->setObjectName(QStringLiteral("LastDealt"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &AssignFixedHandDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(clear_, &QPushButton::clicked, this, [this] {
        choice_.Clear();
        Refresh();
    });
    connect(lastDealt_, &QPushButton::clicked, this, [this] {
        choice_.LoadPreset(game_);
        Refresh();
    });

    // What the game does not have is hidden: the Ace of Stars outside five-aces games, joker
    // buttons beyond its jokers, and in Pick 'Em slot 2.
    starIcon_->setVisible(choice_.HasAceOfStars());
    grid_[52]->setVisible(choice_.HasAceOfStars());
    for (int j = 0; j < 5; ++j) jokers_[j]->setVisible(j < choice_.Jokers());
    if (choice_.PickEm()) {
        // Indexes 4 and 5 are the two halves of slot 2.
        slots_[4]->setVisible(false);
        slots_[5]->setVisible(false);
    }

    SizeDialog(*this, units, 263, 175);
    Refresh();
    ok_->setFocus();
}

// The Ace of Stars is tested first because its suit lies outside the range check below. Other
// cards outside the grid give nullptr, so a caller with unchecked values must test the result.
QPushButton* AssignFixedHandDialog::CardButton(int rank, int suit) const {
    if (rank == kAce && suit == kStars) return grid_[52];
    if (rank < 1 || rank > 13 || suit < 1 || suit > 4) return nullptr;
    return grid_[(suit - 1) * 13 + rank - 1];
}

void AssignFixedHandDialog::Refresh() {
    auto show = [](QPushButton* b, const QPixmap& image) { b->setIcon(QIcon(image)); };
    for (int suit = 1; suit <= 5; ++suit) {
        for (int rank = 1; rank <= (suit == 5 ? 1 : 13); ++rank) {
            QPushButton* b = CardButton(rank, suit);
            const bool used = choice_.CardUsed(rank, suit);
            show(b, used ? BlankImage(b->iconSize()) : RankImage(rank, suit, b->iconSize()));
            // A card already in the hand is blanked and disabled, so a click cannot place it a
            // second time.
            b->setEnabled(!used);
        }
    }
    for (int j = 0; j < 5; ++j) {
        QPushButton* b = jokers_[j];
        const bool used = choice_.JokerUsed(j);
        show(b, used ? BlankImage(b->iconSize()) : RankImage(kJokerRank, 0, b->iconSize()));
        b->setEnabled(!used);
    }
    for (int i = 0; i < 5; ++i) {
        QPushButton* upper = slots_[i * 2];
        QPushButton* lower = slots_[i * 2 + 1];
        show(upper, RankImage(choice_.SlotRank(i), choice_.SlotSuit(i), upper->iconSize()));
        show(lower, SuitImage(choice_.SlotSuit(i), lower->iconSize()));
        // The slot the next card goes to stands out.
        upper->setDown(i == choice_.CurrentSlot());
        lower->setDown(i == choice_.CurrentSlot());
    }
    const Deck& deck = game_.deck;
    for (int i = 0; i < 5; ++i) {
        const int index = choice_.Draws()[i];
        // A draw is an index into the game's deck. One that is negative or past the deck's cards
        // is shown with rank -1 and suit 0 rather than read from the array.
        const bool known = index >= 0 && index < std::min(deck.Size(), kMaxDeckSize);
        const int rank = known ? deck.cards[index].rank : -1;
        const int suit = known ? deck.cards[index].suit : 0;
        show(draws_[i * 2], RankImage(rank, suit, draws_[i * 2]->iconSize()));
        show(draws_[i * 2 + 1], SuitImage(suit, draws_[i * 2 + 1]->iconSize()));
    }
}

// The hand is assigned before the base class closes the dialog, so a caller that sees it accepted
// finds the machine already changed.
void AssignFixedHandDialog::accept() {
    machine_.AssignFixedHand(choice_);
    QDialog::accept();
}

}  // namespace quintor
