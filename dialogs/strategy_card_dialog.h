#pragma once

// "Strategy Card": the ranked hold rules of one tier of a game's strategy card (15, 30 or 60
// rules, or the full list) with what the tier returns, what it costs against best play, and for
// each rule how often it decides the hold and what it costs there. The card prints as it is
// shown, and saves as a PDF file or as the plain text the command-line tool prints.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "strategy/strategy_card.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QTextBrowser;
class QTextDocument;

namespace quintor {

class StrategyCardDialog final : public QDialog {
    Q_OBJECT
  public:
    // Asks where to save: the dialog's title, the suggested path and the file filter in; the
    // chosen path out, empty when the player cancels. Tests answer it.
    using SaveChooser = std::function<QString(const QString& title, const QString& suggested,
                                              const QString& filter)>;

    // A ready card, shown at `tier`. `exportFolder` is where the save dialogs start.
    StrategyCardDialog(StrategyCard card, CardTier tier, QString exportFolder,
                       QWidget* parent = nullptr);

    void ShowTier(CardTier tier);
    CardTier Tier() const { return tier_; }
    const StrategyCard& Card() const { return card_; }

    // The shown tier as a rich-text page, the one the view, the printer and the PDF file show.
    QString PageHtml() const;
    // Writes the shown tier; false (with the file left as it was) when it cannot be written.
    bool SavePdf(const QString& path) const;
    bool SaveText(const QString& path) const;

    void SetSaveChooser(SaveChooser chooser) { chooser_ = std::move(chooser); }

    QTextBrowser* Page() const { return page_; }
    QRadioButton* TierButton(CardTier tier) const {
        return tierButtons_[static_cast<std::size_t>(tier)];
    }
    QPushButton* PrintButton() const { return print_; }
    QPushButton* PdfButton() const { return pdf_; }
    QPushButton* TextButton() const { return text_; }
    QPushButton* CloseButton() const { return close_; }

  private:
    void OnPrint();
    void OnSavePdf();
    void OnSaveText();
    // The file name the save dialogs suggest, with the extension.
    QString SuggestedPath(const char* extension) const;
    void TellCannotWrite(const QString& path);
    // The page as a document laid out for print.
    void FillDocument(QTextDocument& document) const;

    StrategyCard card_;
    CardTier tier_ = CardTier::k15;
    QString exportFolder_;
    SaveChooser chooser_;
    QLabel* heading_;
    std::array<QRadioButton*, kCardTiers> tierButtons_{};
    QTextBrowser* page_;
    QPushButton* print_;
    QPushButton* pdf_;
    QPushButton* text_;
    QPushButton* close_;
};

// The rich-text page of one tier of a card (what the dialog shows and prints).
QString StrategyCardHtml(const StrategyCard& card, CardTier tier);

}  // namespace quintor
