/*
 * Works the pay table manager, its two small dialogs and its message boxes through their real
 * widgets, and checks what they show and what reaches the settings file. The fixture starts a
 * program run, and Open builds the manager over that run's play machine with a prompter that
 * answers in the player's place. The prompter and the manager refer to each other: the manager
 * reports through the prompter, and the prompter sets focus on the manager's controls. Messages
 * pile up for the length of a test, so an unchanged count after a click means that nothing new was
 * reported.
 */
#include "dialogs/pay_table_manager_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/rename_game_dialog.h"
#include "dialogs/select_game_dialog.h"
#include "qt_app.h"
#include "store/profile_file.h"
#include "tests/document/app_fixture.h"

namespace quintor {
namespace {

using testing_dialogs::SaveScreenshot;

// Tells nothing on screen: records the messages, answers Yes, and focuses as the window would.
class RecordingPrompter final : public ManagerPrompter {
  public:
    // Title and icon are dropped here; the last test checks titles on real message boxes.
    void Message(std::string_view text, std::string_view, MessageIcon) override {
        messages.emplace_back(text);
    }
    Answer AskYesNoCancel(std::string_view, std::string_view) override { return Answer::kYes; }
    bool AskOkCancel(std::string_view, std::string_view) override { return true; }
    // Ignores the games on offer and the name passed in. The pay lines expected after Load
    // Template are therefore those of Deuces Wild.
    bool SelectGame(const std::vector<std::string>&, std::string& name) override {
        name = "Deuces Wild";
        return true;
    }
    bool RenameGame(std::string&) override { return false; }
    // The manager's constructor runs before Open can store its address, so a focus request made
    // when no dialog is set has to be ignored.
    void Focus(int control) override {
        if (dialog != nullptr) dialog->Control(control)->setFocus();
    }
    // Borrowed: the test body owns the dialog through the pointer Open returns, so this one is
    // good only as long as that dialog lives.
    PayTableManagerDialog* dialog = nullptr;
    std::vector<std::string> messages;
};

class PayTableManagerWindow : public testing_app::DataDirTest {
  protected:
    // The application object must exist before any widget is built, so it comes ahead of
    // everything else.
    void SetUp() override {
        testing_dialogs::App();
        DataDirTest::SetUp();
        run = Start();
    }
    std::unique_ptr<PayTableManagerDialog> Open(const ManagerOpening& opening) {
        auto d = std::make_unique<PayTableManagerDialog>(*run->playMachine, files, opening, nullptr,
                                                         &prompter);
        prompter.dialog = d.get();
        d->show();
        // Keyboard focus belongs to the active window, so the hasFocus checks need this window
        // made active first.
        QApplication::setActiveWindow(d.get());
        return d;
    }
    // The cast gives null both for a missing control and for one of another class, and the failure
    // then names the id. EXPECT is used because ASSERT can only return from a void function.
    template <typename W>
    W* Get(PayTableManagerDialog& d, int id) {
        W* w = qobject_cast<W*>(d.Control(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // The dialog is a local of the test body, so it is destroyed before the run and the prompter
    // it was built on.
    std::unique_ptr<testing_app::ProgramRun> run;
    RecordingPrompter prompter;
};

TEST_F(PayTableManagerWindow, ShowsABuiltInGameWithOnlyItsPayoutsOpen) {
    auto d = Open({"Deuces Wild", 0, false, 330});
    EXPECT_EQ(d->windowTitle(), "Pay Table Manager");
    EXPECT_EQ(Get<QLineEdit>(*d, ptm::kName)->text(), "Deuces Wild");
    EXPECT_FALSE(Get<QLineEdit>(*d, ptm::kName)->isEnabled());
    EXPECT_TRUE(Get<QCheckBox>(*d, ptm::kWilds)->isChecked());
    EXPECT_EQ(Get<QLineEdit>(*d, ptm::kWildRanks)->text(), "2");
    auto* rank0 = Get<QComboBox>(*d, ptm::RowControl(0, ptm::kRankColumn));
    EXPECT_EQ(rank0->count(), 18);
    EXPECT_EQ(rank0->currentText(), "ROYAL FLUSH");
    EXPECT_FALSE(rank0->isEnabled());
    EXPECT_TRUE(Get<QLineEdit>(*d, ptm::RowControl(0, ptm::kPayoutColumn))->isEnabled());
    // Being a payout cell is not enough to be open: row 0 takes a payout, row 14 does not.
    EXPECT_FALSE(Get<QLineEdit>(*d, ptm::RowControl(14, ptm::kPayoutColumn))->isEnabled());
    for (int id : {ptm::kLoadTemplate, ptm::kDeleteTbl, ptm::kRenameGame}) {
        EXPECT_FALSE(d->Button(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(d->Button(1)->isDefault());
    // Before show every control reports itself invisible, so this check has meaning only because
    // Open has already shown the window.
    for (int id : {ptm::kAcesBonus, ptm::kDoubleDrawAces, ptm::kCharlie, ptm::kTarget}) {
        EXPECT_FALSE(d->Control(id)->isVisible()) << id;
    }
    // Every control lies inside the window.
    for (QWidget* child : d->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        // A child's geometry is given in its parent's coordinates, so it can be compared with the
        // window's rect only for direct children, which is why the search above stops at them.
        EXPECT_TRUE(d->rect().contains(child->geometry())) << child->objectName().toStdString();
    }
    d->Button(ptm::kSaveTbl)->click();
    // ASSERT ends the test here on a wrong count, as messages[0] must not be read from an empty
    // list.
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0],
              "You can not overwrite the default pay table for a pre-defined game");
    // True only if the picture was written and no visible widget reaches past the dialog's edges,
    // so this is a layout check too.
    EXPECT_TRUE(SaveScreenshot(*d, "dialog_pay_table_manager_builtin.png"));
}

TEST_F(PayTableManagerWindow, DefinesAUserGameFromItsControls) {
    auto d = Open({"User Game 2", 0, true, 9002});
    auto* name = Get<QLineEdit>(*d, ptm::kName);
    EXPECT_TRUE(name->isEnabled());
    EXPECT_TRUE(name->hasFocus());
    name->setText("Kings Wild");
    // A click sends the same signals as the player's mouse, where setChecked would leave out
    // clicked. Ticking the box opens the wild ranks field, and the wilds box of row 3 is then
    // found ticked.
    Get<QCheckBox>(*d, ptm::kWilds)->click();
    EXPECT_TRUE(Get<QLineEdit>(*d, ptm::kWildRanks)->isEnabled());
    EXPECT_TRUE(Get<QCheckBox>(*d, ptm::RowControl(3, ptm::kWildsOkColumn))->isChecked());
    Get<QLineEdit>(*d, ptm::kWildRanks)->setText("k");
    // The rank doubles as the index in the row's combo box. The second amount is five times the
    // first (50 and 250, 10 and 50), except for the royal flush, where 250 goes with 4000.
    const struct {
        int rank;
        const char *pay, *max;
    } lines[] = {{kRoyalFlush, "250", "4000"},  {kFiveOfAKind, "50", "250"},
                 {kStraightFlush, "25", "125"}, {kFourOfAKind, "10", "50"},
                 {kFullHouse, "5", "25"},       {kThreeOfAKind, "1", "5"}};
    int L = 0;
    for (const auto& line : lines) {
        auto* rank = Get<QComboBox>(*d, ptm::RowControl(L, ptm::kRankColumn));
        rank->setCurrentIndex(line.rank);
        // Qt sends activated only when a user picks an entry, not on setCurrentIndex, so the test
        // sends it by hand to run what the dialog does on a choice.
        emit rank->activated(line.rank);
        Get<QLineEdit>(*d, ptm::RowControl(L, ptm::kPayoutColumn))->setText(line.pay);
        Get<QLineEdit>(*d, ptm::RowControl(L, ptm::kMaxPayoutColumn))->setText(line.max);
        ++L;
    }
    // The test never typed this description; it came with the choice of rank in row 1.
    EXPECT_EQ(Get<QLineEdit>(*d, ptm::RowControl(1, ptm::kDescrColumn))->text(), "5 OF A KIND;5K");
    EXPECT_TRUE(SaveScreenshot(*d, "dialog_pay_table_manager_user_game.png"));

    // A blank description is refused with the focus on it.
    auto* descr = Get<QLineEdit>(*d, ptm::RowControl(4, ptm::kDescrColumn));
    descr->clear();
    d->Button(ptm::kSaveTbl)->click();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0], "Description can not be blank\n\nPay line 5: FULL HOUSE");
    EXPECT_TRUE(descr->hasFocus());
    descr->setText("FULL HOUSE");

    d->Button(ptm::kSaveTbl)->click();
    // Still the one message from the refused save, so the second save went through without
    // complaint.
    EXPECT_EQ(prompter.messages.size(), 1u);
    ProfileFile& store = *run->store;
    const std::string& ini = files.settingsFile;
    // The number is the one the dialog was opened with, and the typed name has taken the place of
    // User Game 2.
    EXPECT_EQ(store.GetString("User Games", "2", "", 80, ini), "9002,Kings Wild");
    // The rank typed as a small k is stored as the number 13.
    EXPECT_EQ(store.GetString("Kings Wild(0)", "WildCard", "", 80, ini), "13");
    // Six lines were filled in above. Their keys count from 0 like the rows, so Descr4 is the
    // fifth line.
    EXPECT_EQ(store.GetString("Kings Wild(0)", "PayLines", "", 80, ini), "6");
    EXPECT_EQ(store.GetString("Kings Wild(0)", "Descr4", "", 80, ini), "FULL HOUSE");

    // Load Template fills the lines from another game and keeps the typed name.
    d->Button(ptm::kLoadTemplate)->click();
    EXPECT_EQ(name->text(), "Kings Wild");
    // Row 1 held five of a kind until now, so four wilds there shows that the template replaced
    // the typed lines.
    EXPECT_EQ(Get<QComboBox>(*d, ptm::RowControl(1, ptm::kRankColumn))->currentIndex(), kFourWilds);
}

TEST_F(PayTableManagerWindow, SmallDialogsAndMessageBoxes) {
    std::string name = "Deuces Wild";
    // The dialog takes name by reference: it picks the entry to start on, and OK writes the choice
    // back. Index 2 is the third game, so name becomes Mine, which the rename dialog below then
    // starts from.
    SelectGameDialog select({"Jacks or Better", "Deuces Wild", "Mine"}, name);
    select.show();
    EXPECT_EQ(select.windowTitle(), "Select Game");
    EXPECT_EQ(select.GameList()->currentText(), "Deuces Wild");
    select.GameList()->setCurrentIndex(2);
    EXPECT_TRUE(SaveScreenshot(select, "dialog_select_game.png"));
    select.OkButton()->click();
    EXPECT_EQ(name, "Mine");

    RenameGameDialog rename(name);
    rename.show();
    QApplication::setActiveWindow(&rename);
    EXPECT_EQ(rename.windowTitle(), "Rename Game");
    EXPECT_TRUE(rename.NewNameEdit()->hasFocus());
    rename.NewNameEdit()->setText("Yours");
    EXPECT_TRUE(SaveScreenshot(rename, "dialog_rename_game.png"));
    rename.OkButton()->click();
    EXPECT_EQ(name, "Yours");

    struct Box {
        ManagerBox kind;
        const char* text;
        const char* title;
        MessageIcon icon;
        const char* file;
    };
    const Box boxes[] = {
        {ManagerBox::kMessage, "Payout cannot be negative.\n\nPay line 9: 2 PAIR", "Input Error",
         MessageIcon::kStop, "message_pay_table_input_error.png"},
        {ManagerBox::kMessage,
         "You can not specify more than 13 Bonus quads and they must be 2-9,T,J,Q,K, or A and "
         "seperated by a comma",
         "Input Error", MessageIcon::kStop, "message_pay_table_long_input_error.png"},
        {ManagerBox::kMessage, "You can not overwrite the default pay table for a pre-defined game",
         "Error", MessageIcon::kStop, "message_pay_table_error.png"},
        {ManagerBox::kYesNoCancel,
         "Do you wish to overwrite table 2? If NO, the current table will be added as a new index.",
         "Overwrite?", MessageIcon::kQuestion, "message_pay_table_overwrite.png"},
        {ManagerBox::kOkCancel,
         "Deleting the default pay table will delete the entire game? Continue?", "Confirm Delete",
         MessageIcon::kQuestion, "message_pay_table_delete_game.png"},
        {ManagerBox::kOkCancel, "Are you sure you want to delete this pay table?", "Confirm Delete",
         MessageIcon::kQuestion, "message_pay_table_delete_table.png"},
    };
    // Each box is shown without being run modally, so the loop goes on without waiting for an
    // answer.
    for (const Box& b : boxes) {
        auto box = MakeManagerBox(b.kind, b.text, b.title, b.icon, nullptr);
        box->show();
        EXPECT_EQ(box->windowTitle().toStdString(), b.title);
        EXPECT_EQ(box->text().toStdString(), b.text);
        const bool question = b.kind != ManagerBox::kMessage;
        // Only a plain message may have OK as its default; a question must default to something
        // else. In a box with no OK button, button() gives null, so such a box passes only if some
        // default has been set.
        EXPECT_EQ(box->defaultButton() == box->button(QMessageBox::Ok), !question) << b.file;
        EXPECT_TRUE(SaveScreenshot(*box, b.file));
    }
}

}  // namespace
}  // namespace quintor
