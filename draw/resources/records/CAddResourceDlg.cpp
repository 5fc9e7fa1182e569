/*
 * Collects the name, and for a minor class also the code, of a new resource class. The caller sets
 * the mode and any preset texts, OnInitDialog shapes the form from them, and OnConfirm copies the
 * edits back and lets Refusal decide whether the dialog may end. After ResultAdded the accepted
 * values are in m_strName and m_strCode.
 */
#include "CAddResourceDlg.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/MessageBoxTypes.h"
#include "platform/PlainFileName.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CAddResourceDlg::CAddResourceDlg(QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_pNameLabel(Numbered(new QLabel(this), 1514)),
      m_pName(Numbered(new QLineEdit(this), 1515)),
      m_pCodeLabel(Numbered(new QLabel(QStringLiteral("资源小类编码:"), this), 1517)),
      m_pCode(Numbered(new QLineEdit(this), 1516))
{
    setWindowTitle(QStringLiteral("增加资源"));
    auto *confirm = Numbered(new QPushButton(QStringLiteral("确定"), this), ResultAdded);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), ResultCancelled);
    confirm->setDefault(true);
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_pNameLabel, 0, 0);
    grid->addWidget(m_pName, 0, 1);
    grid->addWidget(m_pCodeLabel, 1, 0);
    grid->addWidget(m_pCode, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    m_pName->setMinimumWidth(180);
    connect(confirm, &QPushButton::clicked, this, &CAddResourceDlg::OnConfirm);
    connect(cancel, &QPushButton::clicked, this, [this] { EndDialog(ResultCancelled); });
}

bool CAddResourceDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    if (m_nMode == MajorClass || m_nMode == MinorClass) {
        const bool minor = m_nMode == MinorClass;
        m_pNameLabel->setText(minor ? QStringLiteral("增加资源小类:") : QStringLiteral("增加资源大类:"));
        // A major class has no code, so the edit and its label are hidden together.
        m_pCode->setVisible(minor);
        m_pCodeLabel->setVisible(minor);
    }
    m_pName->setText(m_strName);
    m_pCode->setText(m_strCode);
    return true;
}

QString CAddResourceDlg::Refusal() const
{
    if (m_strName.isEmpty())
        return m_nMode == MinorClass ? QStringLiteral("资源小类名不能为空!")
                                     : QStringLiteral("资源大类名不能为空!");
    // A major class is accepted on its name alone; whatever the hidden code edit holds is not
    // checked.
    if (m_nMode != MinorClass)
        return QString();
    if (m_strCode.isEmpty())
        return QStringLiteral("资源小类编码不能为空!");
    // Tested after the empty check, so that a missing code gets its own message.
    if (!IsPlainFileName(m_strCode))
        return QStringLiteral("资源小类编码不能含有 /、\\、:、.. 或控制字符!");
    return QString();
}

void CAddResourceDlg::OnConfirm()
{
    // Refusal looks at the members and not at the edits, so they are copied first. They therefore
    // hold the typed texts even after a refusal.
    m_strName = m_pName->text();
    m_strCode = m_pCode->text();
    const QString refusal = Refusal();
    if (!refusal.isEmpty()) {
        AfxShowMessageBox(AfxGetAppTitle(), refusal, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(ResultAdded);
}
