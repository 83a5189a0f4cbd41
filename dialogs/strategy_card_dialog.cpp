/*
 * Renders a strategy card as HTML and shows, prints and saves it. StrategyCardHtml joins the page
 * from the helper functions above it, and the dialog uses that one page for the screen, the
 * printer and the PDF; the text file comes from FormatCard instead. The card stays fixed while the
 * dialog is open, and the selected tier is the only thing that changes: ShowTier sets it, and
 * whatever is printed or saved afterwards follows it. A card that is not ready gives a page with
 * just its name and the reason, and the dialog then turns off its tier and output buttons.
 */
#include "dialogs/strategy_card_dialog.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QStringList>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <string>

#include "analysis/analysis_files.h"
#include "dialogs/card_symbols.h"
#include "dialogs/dialog_units.h"

namespace quintor {

namespace {

// The order here must match both the button texts below and the enum's own values, because
// ShowTier finds a button by casting the tier to an index.
constexpr CardTier kTiers[kCardTiers] = {CardTier::k15, CardTier::k30, CardTier::k60,
                                         CardTier::kFull};
constexpr const char* kTierButtonTexts[kCardTiers] = {"15 rules", "30 rules", "60 rules",
                                                      "Full list"};
// The costliest exceptions of the full list that the page lists, and the least cost listed (what
// shows as 0.0001%).
constexpr std::size_t kShownExceptions = 20;
// At four decimals 0.00005 still rounds up to 0.0001, while 0.00004 would show as 0.0000.
constexpr double kShownCostPct = 0.00005;

// Names and notes from the card go through here before they enter the page, so a "<" or "&" in
// them shows as itself and does not break the markup.
QString Text(const std::string& s) {
    return QString::fromStdString(s).toHtmlEscaped();
}

// A share of the dealt hands (a fraction) as a percentage.
QString SharePct(double share) {
    // A share of 0.01234 shows as 1.234%. Shares must come through here and not through Pct, which
    // does not multiply.
    return QString::number(share * 100.0, 'f', 3) + QLatin1Char('%');
}

// A return or cost already in percent of the bet.
QString Pct(double percent, int decimals = 4) {
    return QString::number(percent, 'f', decimals) + QLatin1Char('%');
}

QString TierTitle(const StrategyCard& card, CardTier tier) {
    const CardTierResult& t = card.Tier(tier);
    const int rules = static_cast<int>(t.rules.size());
    // The full list returns before the lookup in kTierLimits, since it has no upper limit to show.
    if (tier == CardTier::kFull) return QStringLiteral("Full list, %1 rules").arg(rules);
    const int limit = kTierLimits[static_cast<std::size_t>(tier)];
    // A tier may hold fewer rules than it allows, so both numbers are given, as in "At most 30
    // rules (27 here)".
    return QStringLiteral("At most %1 rules (%2 here)").arg(limit).arg(rules);
}

QString FiguresTable(const StrategyCard& card, const CardTierResult& t) {
    QString html = QStringLiteral("<table cellspacing='0' cellpadding='2'>");
    // Label and value go into one arg call, which fills both places in a single pass, so a percent
    // sign in either cannot be taken for a place marker.
    const auto row = [&html](const QString& label, const QString& value, bool strong) {
        html += QStringLiteral("<tr><td>%1</td><td width='16'></td><td align='right'>%2</td></tr>")
                    .arg(label, strong ? QStringLiteral("<b>%1</b>").arg(value) : value);
    };
    row(QStringLiteral("Return of this card"), Pct(t.returnPct), true);
    row(QStringLiteral("Return of best play"), Pct(card.optimalReturnPct), false);
    row(QStringLiteral("Cost against best play"), Pct(t.costPct), true);
    html += QStringLiteral("</table>");
    // The meter and left-out notes get a paragraph only when the card has them, so no empty gap
    // appears.
    if (!card.meter.empty()) html += QStringLiteral("<p><b>%1</b></p>").arg(Text(card.meter));
    if (!card.leftOut.empty()) html += QStringLiteral("<p><i>%1</i></p>").arg(Text(card.leftOut));
    return html;
}

QString RulesTable(const CardTierResult& t, bool piles) {
    // The percent signs in the widths are followed by a quote, not a digit, so arg fills only the
    // %1 of the heading.
    QString html = QStringLiteral(
                       "<table width='100%' cellspacing='0' cellpadding='3' "
                       "style='border-collapse:collapse'>"
                       "<thead><tr style='background-color:#24476b; color:#ffffff'>"
                       "<th align='right' width='6%'>#</th><th align='left' width='62%'>%1</th>"
                       "<th align='right' width='16%'>Decides</th><th align='right' "
                       "width='16%'>Costs</th></tr></thead>")
                       .arg(piles ? QStringLiteral("Pile") : QStringLiteral("Hold"));
    for (std::size_t i = 0; i < t.rules.size(); ++i) {
        const CardRule& r = t.rules[i];
        // Shades every second row, starting with rule 2.
        const QString shade =
            i % 2 == 1 ? QStringLiteral(" style='background-color:#e8eef5'") : QString();
        // The rule's name goes in with the last arg call, together with the figures. In a call of
        // its own before them, a name holding "%4" would have a figure written into it.
        html += QStringLiteral(
                    "<tr%1><td align='right'><b>%2</b></td><td><b>%3</b></td>"
                    "<td align='right'>%4</td><td align='right'>%5</td></tr>")
                    .arg(shade)
                    .arg(i + 1)
                    .arg(Text(r.name), SharePct(r.use), Pct(r.cost));
    }
    html += QStringLiteral("</table>");
    return html;
}

// What the words of the rule names mean, for those the tier's rules use.
QString TermsPart(const CardTierResult& t) {
    // A case-sensitive search for the piece of text anywhere in a rule's name; one match in the
    // tier is enough to bring in the explanation.
    const auto used = [&t](const char* word) {
        return std::any_of(t.rules.begin(), t.rules.end(), [word](const CardRule& r) {
            return r.name.find(word) != std::string::npos;
        });
    };
    QStringList terms;
    // The leading space matches "1 way" and "2 ways" but not a longer word that ends in the same
    // letters.
    if (used(" way")) {
        terms << QStringLiteral(
            "<i>1 way, 2 ways ...</i>: in how many runs of five ranks in a row (an ace low or "
            "high) the kept cards can still make a straight; an inside straight draw has 1, an "
            "outside one 2. More ways, more straights");
    }
    // One entry explains these three words, so any of them brings it in.
    if (used("inside") || used("outside") || used("open")) {
        terms << QStringLiteral(
            "<i>inside</i>: a straight draw missing a rank in its middle (one way to fill it); "
            "<i>outside</i>, <i>open</i>: with as many ways as its cards can have");
    }
    if (used("kicker")) {
        terms << QStringLiteral(
            "<i>kicker</i>: a single card kept beside a pair or three of a kind");
    }
    if (used("high card")) {
        terms << QStringLiteral("<i>high card</i>: a card of a rank whose pair pays");
    }
    if (used("suited")) terms << QStringLiteral("<i>suited</i>: all of one suit");
    // Without any such word the whole paragraph is left out.
    if (terms.isEmpty()) return {};
    return QStringLiteral("<p><small>") + terms.join(QStringLiteral(". ")) +
           QStringLiteral(".</small></p>");
}

// Double draw: when to draw a second time, per rule whose holds keep two aces or more.
QString SecondDrawPart(const StrategyCard& card, const CardTierResult& t) {
    // The rows are gathered first so that the heading and table appear only if at least one rule
    // has a second draw.
    QString rows;
    for (std::size_t i = 0; i < t.rules.size(); ++i) {
        const CardRule& r = t.rules[i];
        if (r.drawAgain.empty()) continue;
        // The number is the rule's place in the main table, not a count of these rows: if only
        // rules 2 and 5 draw again, the rows are numbered 2 and 5.
        rows += QStringLiteral("<tr><td align='right'><b>%1</b></td><td>%2</td><td>%3</td></tr>")
                    .arg(i + 1)
                    .arg(Text(r.name), Text(DrawAgainText(r.drawAgain, card.lineNames)));
    }
    if (rows.isEmpty()) return {};
    return QStringLiteral(
               "<h3>Second draw</h3><p>After a winning first draw that kept two aces or more, "
               "draw again when it made this line or less:</p>"
               "<table width='100%' cellspacing='0' cellpadding='3'>"
               "<thead><tr style='background-color:#24476b; color:#ffffff'>"
               "<th align='right' width='6%'>#</th><th align='left' width='54%'>Rule</th>"
               "<th align='left' width='40%'>Draw again on</th></tr></thead>") +
           rows + QStringLiteral("</table>");
}

// Works from the general to the particular: whether there are exceptions, how many and what they
// cost in return, then a table of the costliest. Each early return ends the section at the last
// thing there is to say.
QString ExceptionsPart(const CardTierResult& t) {
    QString html = QStringLiteral("<h3>Exceptions</h3><p>");
    if (t.exceptionClasses == 0) {
        return html + QStringLiteral("None: the rules alone play every starting hand best.</p>");
    }
    html += QStringLiteral(
                "On %1 kinds of starting hand (%2 of the deals) the first fitting rule is not best "
                "play. The return above plays them best; by the rules alone the list returns "
                "%3.</p>")
                .arg(t.exceptionClasses)
                .arg(SharePct(t.exceptionDeals), Pct(t.rulesOnlyReturnPct));
    // The count can be above zero with no single hands listed; the summary then stands alone.
    if (t.exceptions.empty()) return html;
    // Only the exceptions that cost something: a cost that shows as 0.0000% is no lesson.
    std::size_t costly = 0;
    while (costly < t.exceptions.size() && t.exceptions[costly].cost >= kShownCostPct) ++costly;
    const std::size_t shown = std::min(kShownExceptions, costly);
    // Exceptions exist but they are all too cheap to list, so a sentence takes the place of an
    // empty table.
    if (shown == 0) {
        return html + QStringLiteral("<p>Each of them costs less than %1 of the bet.</p>")
                          .arg(Pct(kShownCostPct));
    }
    html += QStringLiteral(
        "<table width='100%' cellspacing='0' cellpadding='3'>"
        "<thead><tr style='background-color:#24476b; color:#ffffff'>"
        "<th align='left' width='34%'>Dealt</th><th align='left' width='34%'>Best play keeps</th>"
        "<th align='right' width='16%'>Instead of rule</th><th align='right' width='16%'>Costs</th>"
        "</tr></thead>");
    for (std::size_t i = 0; i < shown; ++i) {
        const CardException& e = t.exceptions[i];
        const QString shade =
            i % 2 == 1 ? QStringLiteral(" style='background-color:#e8eef5'") : QString();
        // An empty hold means that the best play throws all the cards away.
        const QString keeps =
            e.bestHold.empty() ? QStringLiteral("nothing") : CardCodesHtml(e.bestHold);
        html += QStringLiteral(
                    "<tr%1><td>%2</td><td>%3</td><td align='right'>%4</td><td "
                    "align='right'>%5</td></tr>")
                    .arg(shade, CardCodesHtml(e.hand), keeps)
                    .arg(e.rulePlace)
                    .arg(Pct(e.cost));
    }
    html += QStringLiteral("</table>");
    // The closing sentence depends on what ended the table. With 30 costly exceptions the cap of
    // 20 did, and the others merely cost less; with 12 costly ones the cost limit did, so the
    // sentence can name that limit.
    if (shown < static_cast<std::size_t>(t.exceptionClasses)) {
        html += QStringLiteral("<p>The %1 costliest of them; the others cost less%2.</p>")
                    .arg(shown)
                    .arg(shown < costly
                             ? QString()
                             : QStringLiteral(" than %1 of the bet each").arg(Pct(kShownCostPct)));
    }
    return html;
}

}  // namespace

// The page depends only on the card and the tier passed in, so the same pair always gives the same
// page.
QString StrategyCardHtml(const StrategyCard& card, CardTier tier) {
    QString html = QStringLiteral("<h2>%1</h2>").arg(Text(card.gameName));
    // A card that is not ready has its reason shown, and its tier results are not read at all.
    if (card.status != CardStatus::kReady) {
        return html + QStringLiteral("<p>%1</p>").arg(Text(card.reason));
    }
    const CardTierResult& t = card.Tier(tier);
    html += QStringLiteral("<p>Pay table %1 &mdash; %2</p>")
                .arg(card.tableIndex)
                .arg(TierTitle(card, tier));
    html += FiguresTable(card, t);
    // Pile games choose between two piles and not between holds, so the instructions, the table
    // heading and the legend all change with this flag.
    if (card.context.piles) {
        html += QStringLiteral(
                    "<p>Take the pile whose top card, with the two cards kept, fits the first rule "
                    "from the top. When both piles fit one rule, take the one that makes the hand "
                    "that pays more, else %1the higher top card (aces high); the first pile when "
                    "the top cards are alike.</p>")
                    .arg(card.context.wildGame ? QStringLiteral("the wild top card, else ")
                                               : QString());
    } else {
        html +=
            QStringLiteral(
                "<p>Hold the first rule, from the top, that fits the dealt hand. When several "
                "holds fit one rule, keep the made hand that pays more, else %1the lowest "
                "cards.</p>")
                .arg(card.context.wildGame ? QStringLiteral("the one with more wild cards, else ")
                                           : QString());
    }
    // The note is worked out for the chosen tier and adds its paragraph only when there is
    // something to say.
    if (const std::string note = PenaltyNote(t); !note.empty())
        html += QStringLiteral("<p>%1</p>").arg(Text(note));
    html += RulesTable(t, card.context.piles);
    // This paragraph is left open here; the next statement closes it with one of two endings.
    html += QStringLiteral(
                "<p><small><i>Decides</i>: the share of dealt hands on which the rule picks the "
                "%1. <i>Costs</i>: what the card loses there against best play, in percent of "
                "the bet")
                .arg(card.context.piles ? QStringLiteral("pile") : QStringLiteral("hold"));
    // The full list's return plays its exceptions best; its rules' costs are where they are not.
    html += tier == CardTier::kFull
                ? QStringLiteral(
                      ", when the rules alone are followed; the exceptions below win it "
                      "back.</small></p>")
                : QStringLiteral(".</small></p>");
    html += TermsPart(t);
    html += SecondDrawPart(card, t);
    // Only the full list has this section, and its legend above refers to "the exceptions below",
    // so the two conditions must stay the same.
    if (tier == CardTier::kFull) html += ExceptionsPart(t);
    return html;
}

// Takes the card and folder by value and moves them in, so nothing of the caller's is needed
// later. The controls must all exist before ShowTier is called near the end, because it checks a
// button and fills the page.
StrategyCardDialog::StrategyCardDialog(StrategyCard card, CardTier tier, QString exportFolder,
                                       QWidget* parent)
    : QDialog(parent), card_(std::move(card)), exportFolder_(std::move(exportFolder)) {
    setWindowTitle(QStringLiteral("Strategy Card"));
    setModal(true);
    const DialogUnits units(*this);

    heading_ = new QLabel(QStringLiteral("Rules on the card:"), this);
    // The group makes the buttons exclusive, so checking one clears the others.
    auto* tiers = new QButtonGroup(this);
    auto* tierRow = new QHBoxLayout;
    tierRow->addWidget(heading_);
    tierRow->addStretch();
    for (std::size_t i = 0; i < kCardTiers; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(kTierButtonTexts[i]), this);
        tiers->addButton(button);
        const CardTier shown = kTiers[i];
        // Connected to clicked and not to toggled: ShowTier calls setChecked, which does not emit
        // clicked, so the page is built once per choice.
        connect(button, &QRadioButton::clicked, this, [this, shown] { ShowTier(shown); });
        tierRow->addWidget(button);
        tierButtons_[i] = button;
    }

    page_ = new QTextBrowser(this);
    // A click on a link must not replace the card with another page.
    page_->setOpenLinks(false);
    page_->setMinimumSize(units.Size(330, 260));

    print_ = new QPushButton(QStringLiteral("Print..."), this);
    pdf_ = new QPushButton(QStringLiteral("Save as PDF..."), this);
    text_ = new QPushButton(QStringLiteral("Save as Text..."), this);
    close_ = new QPushButton(QStringLiteral("Close"), this);
    // Otherwise a focused output button would become the default and take Enter from Close.
    for (QPushButton* b : {print_, pdf_, text_}) b->setAutoDefault(false);
    close_->setDefault(true);
    connect(print_, &QPushButton::clicked, this, &StrategyCardDialog::OnPrint);
    connect(pdf_, &QPushButton::clicked, this, &StrategyCardDialog::OnSavePdf);
    connect(text_, &QPushButton::clicked, this, &StrategyCardDialog::OnSaveText);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(print_);
    buttons->addWidget(pdf_);
    buttons->addWidget(text_);
    buttons->addStretch();
    buttons->addWidget(close_);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tierRow);
    layout->addWidget(page_);
    layout->addLayout(buttons);

    // The file question is kept in a function member, so the save handlers do not depend on the
    // file dialog itself. Its contract is a path, or an empty string when the user cancels.
    chooser_ = [this](const QString& title, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(this, title, suggested, filter);
    };
    const bool ready = card_.status == CardStatus::kReady;
    // With no card there is nothing to print or save, but the page still shows the reason and
    // Close still works.
    for (QWidget* w : {static_cast<QWidget*>(print_), static_cast<QWidget*>(pdf_),
                       static_cast<QWidget*>(text_)}) {
        w->setEnabled(ready);
    }
    for (QRadioButton* b : tierButtons_) b->setEnabled(ready);
    ShowTier(tier);
    // Tall enough for a 30-rule card without scrolling, where the screen allows, and never
    // taller than a 768-pixel screen leaves room for (the card scrolls in its page).
    QSize size = units.Size(350, 510).boundedTo(QSize(1366, 700));
    // The parent's screen is used so that the size fits the monitor the dialog will open on; with
    // no screen at all the size stays as it is.
    if (const QScreen* screen =
            parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
        // A tenth is left for the window's frame and surroundings: 720 pixels of free height allow
        // 648.
        const QSize room = screen->availableGeometry().size() * 0.9;
        size = size.boundedTo(room);
    }
    // The minimum is applied last, so on a very small screen the controls' needs win over the
    // screen limit.
    resize(size.expandedTo(minimumSizeHint()));
    close_->setFocus();
}

// Sets tier_ first because PageHtml reads it. It also checks the matching button, so a tier given
// to the constructor and one clicked by the user end in the same state.
void StrategyCardDialog::ShowTier(CardTier tier) {
    tier_ = tier;
    tierButtons_[static_cast<std::size_t>(tier)]->setChecked(true);
    page_->setHtml(PageHtml());
}

QString StrategyCardDialog::PageHtml() const {
    return StrategyCardHtml(card_, tier_);
}

// Shared by printing and the PDF, so paper and file get the same layout. The point size is fixed
// here and does not follow the screen's font.
void StrategyCardDialog::FillDocument(QTextDocument& document) const {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.setHtml(PageHtml());
}

// Returns true only when the finished file stands at `path`. Each failure returns false before the
// rename has taken effect, so a file already there keeps its old content.
bool StrategyCardDialog::SavePdf(const QString& path) const {
    // Written beside the target and renamed over it, so a failed write leaves no half file.
    const QString temporary = path + QStringLiteral(".part");
    {
        // The inner block destroys the printer, and with it its hold on the output file, before
        // the file is moved.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(temporary);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // The document keeps margins of its own on the page.
        printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        printer.setDocName(QString::fromStdString(card_.gameName));
        QTextDocument document;
        FillDocument(document);
        document.print(&printer);
        // A failed print can leave part of a file behind, so it is removed here.
        if (printer.printerState() == QPrinter::Error) {
            QFile::remove(temporary);
            return false;
        }
    }
    // The overloads that take an error code report failure through it and do not throw, so a full
    // disk or a missing folder ends as a plain false.
    std::error_code error;
    // Printing can end without an error state and still leave no file; that counts as a failure
    // too.
    if (!std::filesystem::exists(temporary.toStdString(), error)) return false;
    // The rename replaces a file that is already at `path`.
    std::filesystem::rename(temporary.toStdString(), path.toStdString(), error);
    if (error) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// QSaveFile writes to a temporary file and puts it in place only in commit, which gives the text
// the same all-or-nothing rule as the PDF.
bool StrategyCardDialog::SaveText(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string text = FormatCard(card_, tier_);
    // Sizes are in bytes. A short write counts as a failure, and cancelWriting drops what was
    // written.
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        file.cancelWriting();
        return false;
    }
    // Errors held back until the end, such as a failed final flush or rename, show up in this
    // result.
    return file.commit();
}

// The name includes the tier on view, so cards of different tiers get different suggestions.
QString StrategyCardDialog::SuggestedPath(const char* extension) const {
    // The analysis export files' naming, which keeps any game name a plain file name.
    std::string name = ExportFileName(card_.gameName, card_.tableIndex,
                                      std::string("Strategy ") + TierText(tier_));
    // The extension is swapped for the one asked for. Searching from the end cuts only the last
    // dot and what follows it, so a dot earlier in the name stays.
    const std::string::size_type dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    // Without an export folder the suggestion falls back to the home folder.
    QDir folder(exportFolder_.isEmpty() ? QDir::homePath() : exportFolder_);
    return folder.filePath(QString::fromStdString(name) + QString::fromLatin1(extension));
}

void StrategyCardDialog::TellCannotWrite(const QString& path) {
    QMessageBox::warning(this, QStringLiteral("Strategy Card"),
                         QStringLiteral("The file \"%1\" could not be written.").arg(path));
}

void StrategyCardDialog::OnPrint() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(card_.gameName));
    // The dialog works on this same printer, so the printer, pages and paper chosen there apply to
    // the print below.
    QPrintDialog ask(&printer, this);
    if (ask.exec() != QDialog::Accepted) return;
    QTextDocument document;
    FillDocument(document);
    document.print(&printer);
}

void StrategyCardDialog::OnSavePdf() {
    const QString path = chooser_(QStringLiteral("Save Strategy Card as PDF"),
                                  SuggestedPath(".pdf"), QStringLiteral("PDF files (*.pdf)"));
    // An empty path means the user cancelled, which is not an error, so no warning is shown.
    if (path.isEmpty()) return;
    if (!SavePdf(path)) TellCannotWrite(path);
}

void StrategyCardDialog::OnSaveText() {
    const QString path = chooser_(QStringLiteral("Save Strategy Card as Text"),
                                  SuggestedPath(".txt"), QStringLiteral("Text files (*.txt)"));
    if (path.isEmpty()) return;
    // SaveText only reports failure by its result; the message belongs here, where a window is
    // open to show it.
    if (!SaveText(path)) TellCannotWrite(path);
}

}  // namespace quintor
