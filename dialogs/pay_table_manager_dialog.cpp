/*
 * Puts the pay table manager's form on screen and sends user actions to the manager. The
 * constructor creates the controls, names each one after its numeric identifier, wires the signals
 * and only then builds the manager and shows its form. From then on an action runs through Act:
 * Pull copies the controls into the form, the manager works on the form, and Push copies it back.
 * When the manager has a question it asks a ManagerPrompter, which is either the caller's or one
 * defined here that opens real boxes over the dialog.
 */
#include "dialogs/pay_table_manager_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/dialog_units.h"
#include "dialogs/message_box_icon.h"
#include "dialogs/rename_game_dialog.h"
#include "dialogs/select_game_dialog.h"

namespace quintor {

namespace {

// The length is passed along because a string_view need not end in a zero byte.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Vertical positions of the fifteen pay lines in dialog units; the steps are 17 or 18, so they
// cannot be computed from one row height.
constexpr std::array<int, kMaxPayLines> kRowY{44,  61,  78,  95,  112, 129, 147, 164,
                                              181, 198, 216, 233, 251, 268, 285};

// The real questions and dialogs.
class QtManagerPrompter final : public ManagerPrompter {
  public:
    explicit QtManagerPrompter(PayTableManagerDialog& dialog) : dialog_(dialog) {}
    void Message(std::string_view text, std::string_view title, MessageIcon icon) override {
        // The box is a temporary that lives until the end of the statement, long enough for exec
        // to return, and is then deleted.
        MakeManagerBox(ManagerBox::kMessage, text, title, icon, &dialog_)->exec();
    }
    Answer AskYesNoCancel(std::string_view text, std::string_view title) override {
        const int r =
            MakeManagerBox(ManagerBox::kYesNoCancel, text, title, MessageIcon::kQuestion, &dialog_)
                ->exec();
        // Whatever is neither Yes nor No counts as Cancel, which includes dismissing the box with
        // Escape.
        return r == QMessageBox::Yes ? Answer::kYes
                                     : (r == QMessageBox::No ? Answer::kNo : Answer::kCancel);
    }
    bool AskOkCancel(std::string_view text, std::string_view title) override {
        return MakeManagerBox(ManagerBox::kOkCancel, text, title, MessageIcon::kQuestion, &dialog_)
                   ->exec() == QMessageBox::Ok;
    }
    bool SelectGame(const std::vector<std::string>& games, std::string& name) override {
        SelectGameDialog select(games, name, &dialog_);
        return select.exec() == QDialog::Accepted;
    }
    bool RenameGame(std::string& name) override {
        RenameGameDialog rename(name, &dialog_);
        return rename.exec() == QDialog::Accepted;
    }
    void Focus(int control) override {
        // An identifier without a control is ignored.
        if (QWidget* w = dialog_.Control(control)) w->setFocus();
    }

  private:
    PayTableManagerDialog& dialog_;
};

void Show(QLineEdit* edit, const EditState& state) {
    // setText moves the cursor to the end and drops the selection and undo history, so a field
    // whose text has not changed is left alone. Push runs after each action, and without this test
    // every field would be reset each time.
    if (edit->text() != Q(state.text)) edit->setText(Q(state.text));
    edit->setEnabled(state.enabled);
}

void Show(QCheckBox* box, const CheckState& state) {
    // setChecked does not emit clicked, so showing the form does not start another action through
    // the handlers connected to that signal.
    box->setChecked(state.checked);
    box->setEnabled(state.enabled);
}

}  // namespace

// The caller owns the box even though it also has a Qt parent; it must be destroyed before that
// parent, which would otherwise delete it a second time. Enter picks the default button, which is
// No or Cancel for the questions, so confirming takes a deliberate choice.
std::unique_ptr<QMessageBox> MakeManagerBox(ManagerBox kind, std::string_view text,
                                            std::string_view title, MessageIcon icon,
                                            QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(MessageBoxIcon(icon), Q(title), Q(text),
                                             QMessageBox::NoButton, parent);
    switch (kind) {
        case ManagerBox::kMessage:
            box->setStandardButtons(QMessageBox::Ok);
            box->setDefaultButton(QMessageBox::Ok);
            break;
        case ManagerBox::kYesNoCancel:
            box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box->setDefaultButton(QMessageBox::No);
            break;
        case ManagerBox::kOkCancel:
            box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box->setDefaultButton(QMessageBox::Cancel);
            break;
    }
    return box;
}

PayTableManagerDialog::PayTableManagerDialog(Machine& play, const FileSet& files,
                                             const ManagerOpening& opening, QWidget* parent,
                                             ManagerPrompter* prompter)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Pay Table Manager"));
    setModal(true);
    // The dialog keeps its own prompter alive in ownPrompter_; one passed in stays the caller's
    // and must outlive the manager.
    if (prompter == nullptr) {
        ownPrompter_ = std::make_unique<QtManagerPrompter>(*this);
        prompter = ownPrompter_.get();
    }
    const DialogUnits du(*this);
    const auto label = [&](const QString& text, int x, int y, int w) {
        auto* l = new QLabel(text, this);
        PlaceControl(*l, du, x, y, w, 8);
        return l;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

    label(QStringLiteral("Game Name"), 9, 4, 100);
    name_ = Edit(ptm::kName, 8, 14, 114, 12, left);
    name_->setMaxLength(80);
    auto* type = new QGroupBox(QStringLiteral("Game Type"), this);
    PlaceControl(*type, du, 126, 0, 93, 33);
    // The check boxes are children of the dialog, not of this group, because Control searches
    // direct children only. The group therefore has to lie beneath them, or it could cover them
    // and take their clicks.
    type->lower();
    oej_ = Check(ptm::kOej, QStringLiteral("OEJ"), 130, 10, 40);
    fiveAces_ = Check(ptm::kFiveAces, QStringLiteral("5 Aces"), 130, 21, 42);
    pickEm_ = Check(ptm::kPickEm, QStringLiteral("Pick 'Em"), 174, 10, 44);
    wilds_ = Check(ptm::kWilds, QStringLiteral("Wilds"), 174, 21, 44);
    label(QStringLiteral("Jokers"), 225, 4, 26);
    jokers_ = Edit(ptm::kJokers, 224, 15, 22, 12, centre);
    label(QStringLiteral("Wilds"), 256, 5, 26);
    wildRanks_ = Edit(ptm::kWildRanks, 251, 15, 30, 12, centre);
    label(QStringLiteral("Min Pair"), 286, 4, 30);
    minPair_ = Edit(ptm::kMinPair, 286, 14, 25, 13, centre);
    label(QStringLiteral("Max Bet"), 316, 5, 32);
    maxBet_ = Edit(ptm::kMaxBet, 316, 14, 27, 13, centre);
    maxBet_->setReadOnly(true);
    label(QStringLiteral("Index"), 350, 4, 24);
    index_ = Edit(ptm::kIndex, 352, 14, 13, 13, centre);
    index_->setReadOnly(true);
    // Never shown: they carry types 5 and 6 and the bonus switches through a save unchanged.
    acesBonus_ = Check(ptm::kAcesBonus, QStringLiteral("Ace$ Bonus"), 7, 302, 60);
    doubleDrawAces_ = Check(ptm::kDoubleDrawAces, QStringLiteral("Double Draw Aces"), 6, 314, 70);
    charlie_ = Check(ptm::kCharlie, QStringLiteral("Charlie"), 395, 10, 35);
    redBlack_ = Check(ptm::kRedBlack, QStringLiteral("R+B"), 395, 21, 35);
    spin_ = Check(ptm::kSpin, QStringLiteral("Spin"), 432, 10, 35);
    target_ = Check(ptm::kTarget, QStringLiteral("Target"), 432, 21, 35);
    // Hidden controls still take part in Push and Pull like the visible ones.
    for (QCheckBox* hidden : {acesBonus_, doubleDrawAces_, charlie_, redBlack_, spin_, target_}) {
        hidden->hide();
    }

    label(QStringLiteral("Hand Rank"), 7, 34, 106);
    label(QStringLiteral("Description"), 116, 34, 129);
    label(QStringLiteral("Payout"), 249, 34, 40)->setAlignment(Qt::AlignRight);
    label(QStringLiteral("Max Payout"), 293, 34, 40)->setAlignment(Qt::AlignRight);
    label(QStringLiteral("Bonus/Quads"), 335, 34, 46)->setAlignment(Qt::AlignHCenter);
    label(QStringLiteral("Kicker"), 381, 34, 40)->setAlignment(Qt::AlignHCenter);
    for (int L = 0; L < kMaxPayLines; ++L) {
        const int y = kRowY[static_cast<std::size_t>(L)];
        Row& row = rows_[static_cast<std::size_t>(L)];
        row.rank = new QComboBox(this);
        row.rank->setObjectName(QString::number(ptm::RowControl(L, ptm::kRankColumn)));
        // An entry's position in the list is its rank code: Push and Pull pass the index straight
        // to and from the form. The end-of-table text follows the listed ranks and so has index
        // kListedRanks. Sorting or inserting entries would change the meaning of the stored codes.
        for (int code = 0; code < kListedRanks; ++code) {
            row.rank->addItem(QString::fromLatin1(kHandRanks[static_cast<std::size_t>(code)].name));
        }
        row.rank->addItem(QString::fromLatin1(kEndOfTableText));
        row.rank->setMaxVisibleItems(kListedRanks + 1);
        // One unit higher and two units taller than the fields beside it, so they share a centre
        // line: in the first row the box spans 43 to 57 and the fields 44 to 56.
        PlaceControl(*row.rank, du, 7, y - 1, 106, 14);
        row.descr = Edit(ptm::RowControl(L, ptm::kDescrColumn), 116, y, 129, 12, left);
        row.descr->setMaxLength(80);
        row.payout = Edit(ptm::RowControl(L, ptm::kPayoutColumn), 249, y, 40, 12, right);
        row.maxPayout = Edit(ptm::RowControl(L, ptm::kMaxPayoutColumn), 293, y, 40, 12, right);
        row.bonus = Edit(ptm::RowControl(L, ptm::kBonusColumn), 337, y, 40, 12, centre);
        row.kicker = Edit(ptm::RowControl(L, ptm::kKickerColumn), 381, y, 40, 12, centre);
        row.wildsOk = Check(ptm::RowControl(L, ptm::kWildsOkColumn), QStringLiteral("Wilds OK"),
                            426, y + 1, 45);
        // activated comes only from a choice by the user, so setCurrentIndex in Push does not lead
        // back here. The focus returns to the list after the action, wherever the manager may have
        // put it.
        connect(row.rank, &QComboBox::activated, this, [this, L](int) {
            Act([this, L] { manager_->OnRankChanged(L); });
            rows_[static_cast<std::size_t>(L)].rank->setFocus();
        });
    }

    QPushButton* done = AddButton(1, QStringLiteral("Done"), 76, 307);
    done->setDefault(true);
    // Done and Cancel only close the window. They do not go through Act, so neither one pulls the
    // controls into the form.
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    QPushButton* cancel = AddButton(2, QStringLiteral("Cancel"), 347, 307);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Wires a button to a manager command given as a member pointer. The command's bool result is
    // dropped, since Push shows the form whatever the outcome. manager_ is still null at this
    // point, but the handler reads it only when the button is clicked. get() is needed because
    // unique_ptr has no ->* operator.
    const auto action = [this](int id, const QString& text, int x, int y,
                               bool (PayTableManager::*act)()) {
        QPushButton* b = AddButton(id, text, x, y);
        connect(b, &QPushButton::clicked, this,
                [this, act] { Act([this, act] { (manager_.get()->*act)(); }); });
    };
    action(ptm::kMakeActive, QStringLiteral("Make Active"), 131, 307, &PayTableManager::MakeActive);
    action(ptm::kPrevTbl, QStringLiteral("Prev Tbl"), 185, 307, &PayTableManager::PrevTbl);
    action(ptm::kNextTbl, QStringLiteral("Next Tbl"), 239, 307, &PayTableManager::NextTbl);
    action(ptm::kChangeGame, QStringLiteral("Change Game"), 293, 307, &PayTableManager::ChangeGame);
    action(ptm::kLoadTemplate, QStringLiteral("Load Template"), 76, 325,
           &PayTableManager::LoadTemplate);
    action(ptm::kSaveTbl, QStringLiteral("Save Tbl"), 131, 325, &PayTableManager::SaveTbl);
    action(ptm::kRenameGame, QStringLiteral("Rename Game"), 185, 325, &PayTableManager::RenameGame);
    action(ptm::kDeleteTbl, QStringLiteral("Delete Tbl"), 239, 325, &PayTableManager::DeleteTbl);
    QPushButton* clear = AddButton(ptm::kClear, QStringLiteral("Clear"), 293, 325);
    connect(clear, &QPushButton::clicked, this, [this] { Act([this] { manager_->Clear(); }); });

    for (QCheckBox* box : {oej_, fiveAces_, pickEm_, acesBonus_, doubleDrawAces_}) {
        // Check stored the identifier as the object name, so it can be read back here instead of
        // being listed again.
        const int id = box->objectName().toInt();
        connect(box, &QCheckBox::clicked, this,
                [this, id] { Act([this, id] { manager_->OnTypeClicked(id); }); });
    }
    connect(wilds_, &QCheckBox::clicked, this,
            [this] { Act([this] { manager_->OnWildsClicked(); }); });

    SizeDialog(*this, du, 474, 346);
    // The manager comes after the controls because its prompter may look them up to set the focus.
    // Push then fills them from the new form, and only after that does name_->isEnabled() tell
    // whether the name field can take the focus.
    manager_ = std::make_unique<PayTableManager>(play, files, *prompter, opening);
    Push();
    (name_->isEnabled() ? static_cast<QWidget*>(name_) : done)->setFocus();
}

// Members are destroyed in reverse order of declaration, so the manager goes before the prompter
// it was given.
PayTableManagerDialog::~PayTableManagerDialog() = default;

// The object name set here is the key by which Control finds the field, so identifiers must be
// unique within the dialog.
QLineEdit* PayTableManagerDialog::Edit(int id, int x, int y, int w, int h, Qt::Alignment align) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::number(id));
    edit->setAlignment(align);
    PlaceControl(*edit, DialogUnits(*this), x, y, w, h);
    return edit;
}

QCheckBox* PayTableManagerDialog::Check(int id, const QString& text, int x, int y, int w) {
    auto* box = new QCheckBox(text, this);
    box->setObjectName(QString::number(id));
    PlaceControl(*box, DialogUnits(*this), x, y, w, 10);
    return box;
}

QPushButton* PayTableManagerDialog::AddButton(int id, const QString& text, int x, int y) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::number(id));
    // An auto-default button would become the default when focused; with this off, Enter keeps
    // meaning Done in the fields.
    b->setAutoDefault(false);
    // A little wider than the grid's 50 units so that the longest captions fit in the font used
    // here.
    PlaceControl(*b, DialogUnits(*this), x - 1, y, 53, 14);
    return b;
}

QWidget* PayTableManagerDialog::Control(int id) const {
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// Gives nullptr when the identifier is unknown or belongs to another kind of control. Push uses
// the result without a test, so the buttons it names must all have been made by AddButton.
QPushButton* PayTableManagerDialog::Button(int id) const {
    return findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// The order matters. Without Pull first, the manager would work on old values and Push would
// overwrite what the user has just typed. Every handler that changes the form should go through
// here.
void PayTableManagerDialog::Act(const std::function<void()>& action) {
    Pull();
    action();
    Push();
}

// Needs manager_ to exist. It sets the contents and the enabled state of the controls from the
// form, so a change made directly to a control lasts only if Pull has stored it first.
void PayTableManagerDialog::Push() {
    const PayTableForm& f = manager_->form;
    Show(name_, f.name);
    Show(jokers_, f.jokers);
    Show(wildRanks_, f.wildRanks);
    Show(minPair_, f.minPair);
    Show(maxBet_, f.maxBet);
    Show(index_, f.index);
    Show(oej_, f.oej);
    Show(fiveAces_, f.fiveAces);
    Show(pickEm_, f.pickEm);
    Show(wilds_, f.wilds);
    Show(acesBonus_, f.acesBonus);
    Show(doubleDrawAces_, f.doubleDrawAces);
    Show(charlie_, f.charlie);
    Show(redBlack_, f.redBlack);
    Show(spin_, f.spin);
    Show(target_, f.target);
    for (std::size_t L = 0; L < rows_.size(); ++L) {
        const Row& row = rows_[L];
        const PayLineRow& r = f.rows[L];
        row.rank->setCurrentIndex(r.rank);
        row.rank->setEnabled(r.rankEnabled);
        Show(row.descr, r.descr);
        Show(row.payout, r.payout);
        Show(row.maxPayout, r.maxPayout);
        Show(row.bonus, r.bonusQuads);
        Show(row.kicker, r.kicker);
        Show(row.wildsOk, r.wildsOk);
    }
    Button(ptm::kPrevTbl)->setEnabled(f.prevEnabled);
    Button(ptm::kNextTbl)->setEnabled(f.nextEnabled);
    Button(ptm::kLoadTemplate)->setEnabled(f.loadTemplateEnabled);
    Button(ptm::kDeleteTbl)->setEnabled(f.deleteEnabled);
    Button(ptm::kRenameGame)->setEnabled(f.renameEnabled);
}

// Reads back contents only: the enabled flags are decided on the manager's side. The index field
// is not read either, so the form keeps its own value there. A field added to the form needs a
// line both here and in Push.
void PayTableManagerDialog::Pull() {
    PayTableForm& f = manager_->form;
    const auto text = [](const QLineEdit* e) { return e->text().toStdString(); };
    f.name.text = text(name_);
    f.jokers.text = text(jokers_);
    f.wildRanks.text = text(wildRanks_);
    f.minPair.text = text(minPair_);
    f.maxBet.text = text(maxBet_);
    f.oej.checked = oej_->isChecked();
    f.fiveAces.checked = fiveAces_->isChecked();
    f.pickEm.checked = pickEm_->isChecked();
    f.wilds.checked = wilds_->isChecked();
    f.acesBonus.checked = acesBonus_->isChecked();
    f.doubleDrawAces.checked = doubleDrawAces_->isChecked();
    f.charlie.checked = charlie_->isChecked();
    f.redBlack.checked = redBlack_->isChecked();
    f.spin.checked = spin_->isChecked();
    f.target.checked = target_->isChecked();
    for (std::size_t L = 0; L < rows_.size(); ++L) {
        const Row& row = rows_[L];
        PayLineRow& r = f.rows[L];
        // A list with no selection gives -1, which Push would show as no selection again.
        r.rank = row.rank->currentIndex();
        r.descr.text = text(row.descr);
        r.payout.text = text(row.payout);
        r.maxPayout.text = text(row.maxPayout);
        r.bonusQuads.text = text(row.bonus);
        r.kicker.text = text(row.kicker);
        r.wildsOk.checked = row.wildsOk->isChecked();
    }
}

}  // namespace quintor
