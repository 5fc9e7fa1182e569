#include "CDbTestDlg.h"

#include "draw/dialogs/ControlId.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// A typed character the box refuses: printable and not a digit.
bool IsRefusedText(const QString &text)
{
    for (const QChar character : text)
        if (character.isPrint() && !character.isDigit())
            return true;
    return false;
}

} // namespace

CDbTestDlg::CDbTestDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_editText(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("数据库测试"));
    SetControlId(m_editText, TextBoxId);
    m_editText->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_editText->installEventFilter(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(3, 3, 3, 3);
    column->addWidget(m_editText);
    resize(651, 240);
}

bool CDbTestDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    QString text = m_strText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_editText->setPlainText(text);
    return true;
}

bool CDbTestDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editText && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && IsRefusedText(key->text()))
            return true;
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}
