#include "dialogs/best_play_error_dialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// GCC says it builds under AddressSanitizer by a macro, clang by a feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUINTOR_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(QUINTOR_UNDER_ASAN)
// fontconfig, which Qt uses to find fonts, keeps a few allocations of its own until the process
// ends. Under the leak checker only that library is excused, never our code or Qt's. Weak, as the
// screen defines the same.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace quintor {

BestPlayErrorDialog::BestPlayErrorDialog(std::string_view message, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Best Play Error"));
    setModal(true);

    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);

    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setPlainText(text);
    text_->setFocusPolicy(Qt::NoFocus);
    // The figures line up in a fixed-width font.
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const QFontMetrics fm(text_->font());
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setMinimumSize(fm.horizontalAdvance(QLatin1Char('x')) * 56, fm.lineSpacing() * 9);
    text_->setToolTip(QStringLiteral(
        "The best play: the ranks of the cards it keeps, \"_\" for each card it draws to. Best "
        "Play Return and Your Play Return: what the best hold and yours return on average, in "
        "dollars at your bet and coin. Cost of error: the difference. Cost in Coin: that "
        "difference in coins of your coin value."));

    yes_ = new QPushButton(QStringLiteral("Yes"), this);
    no_ = new QPushButton(QStringLiteral("No"), this);
    analysis_ = new QPushButton(QStringLiteral("Analysis"), this);
    yes_->setObjectName(QStringLiteral("Yes"));
    no_->setObjectName(QStringLiteral("No"));
    analysis_->setObjectName(QStringLiteral("Analysis"));
    yes_->setAutoDefault(false);
    analysis_->setAutoDefault(false);
    no_->setDefault(true);
    analysis_->setEnabled(false);

    connect(yes_, &QPushButton::clicked, this, &QDialog::accept);
    connect(no_, &QPushButton::clicked, this, &QDialog::reject);
    connect(analysis_, &QPushButton::clicked, this, [this] {
        if (openAnalysis_) openAnalysis_();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes_);
    buttons->addWidget(no_);
    buttons->addWidget(analysis_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);

    no_->setFocus();
}

void BestPlayErrorDialog::SetAnalysis(std::function<void()> open) {
    openAnalysis_ = std::move(open);
    analysis_->setEnabled(static_cast<bool>(openAnalysis_));
}

QString BestPlayErrorDialog::MessageText() const {
    return text_->toPlainText();
}

}  // namespace quintor
