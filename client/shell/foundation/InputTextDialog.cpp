#include "InputTextDialog.h"

#include "textkit/ComponentTexts.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

InputTextDialog::InputTextDialog(const QString &caption, const QString &prompt, const QString &text,
                                 InputFilter filter, QWidget *parent)
    : QDialog(parent), filter_(filter), prompt_(new QLabel(prompt, this)), edit_(new QLineEdit(text, this)),
      refusal_(new QLabel(this)),
      okButton_(new QPushButton(ComponentTexts::text(QStringLiteral("sdxBtnOK")), this)),
      cancelButton_(new QPushButton(ComponentTexts::text(QStringLiteral("sdxBtnCancel")), this))
{
    setWindowTitle(caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    const QFontMetrics metrics(font());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int charWidth = metrics.horizontalAdvance(letters) / 52;
    const int charHeight = metrics.height();
    const auto dluX = [charWidth](int units) { return units * charWidth / 4; };
    const auto dluY = [charHeight](int units) { return units * charHeight / 8; };

    prompt_->setWordWrap(true);
    prompt_->setMaximumWidth(dluX(164));
    prompt_->move(dluX(8), dluY(8));
    prompt_->setFixedWidth(dluX(164));
    prompt_->adjustSize();

    edit_->setMaxLength(255);
    edit_->setGeometry(prompt_->x(), prompt_->geometry().bottom() + 1 + 5, dluX(164),
                       edit_->sizeHint().height());
    edit_->selectAll();
    edit_->installEventFilter(this);

    // The line under the box names a character the box does not take.
    refusal_->setGeometry(edit_->x(), edit_->geometry().bottom() + 1 + 2, dluX(164), charHeight);
    refusal_->setStyleSheet(QStringLiteral("color: #c00000"));
    const int buttonTop = refusal_->geometry().bottom() + 1 + 6;
    okButton_->setGeometry(dluX(38), buttonTop, dluX(50), dluY(14));
    okButton_->setDefault(true);
    cancelButton_->setGeometry(dluX(92), buttonTop, dluX(50), dluY(14));
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(dluX(180), okButton_->geometry().bottom() + 1 + 13);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString InputTextDialog::text() const
{
    return edit_->text();
}

QString InputTextDialog::refusalText() const
{
    return refusal_->text();
}

bool InputTextDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        if (typed.size() == 1 && typed[0].isPrint() && !InputKeyAccepted(filter_, edit_->text(), typed[0])) {
            refusal_->setText(RefusedKeyText(filter_, typed[0]));
            return true;
        }
        if (typed.size() == 1 && typed[0].isPrint())
            refusal_->clear();
    }
    return QDialog::eventFilter(watched, event);
}
