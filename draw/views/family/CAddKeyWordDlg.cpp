#include "CAddKeyWordDlg.h"

#include "CQoViewHost.h"

#include "libs/sqldb/CSQLDataSetBase.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

CAddKeyWordDlg::CAddKeyWordDlg(QWidget *parent, int mode)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_nMode(mode), m_editGroup(new QLineEdit(this)),
      m_grid(new QTableWidget(RowCount, 1, this))
{
    setWindowTitle(QStringLiteral("添加关键字"));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_editGroup);
    layout->addWidget(m_grid);
    auto *buttons = new QHBoxLayout;
    const QList<std::pair<const char *, void (CAddKeyWordDlg::*)()>> actions = {
        {"插入", &CAddKeyWordDlg::OnInsert},
        {"确认", &CAddKeyWordDlg::OnConfirm},
        {"删除", &CAddKeyWordDlg::OnDeleteRow},
    };
    for (const auto &[text, handler] : actions) {
        auto *button = new QPushButton(QString::fromUtf8(text), this);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handler);
        buttons->addWidget(button);
    }
    auto *print = new QPushButton(QStringLiteral("打印"), this);
    print->setEnabled(false);
    buttons->addWidget(print);
    layout->addLayout(buttons);
}

bool CAddKeyWordDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_editGroup->setText(m_strGroupName);
    return true;
}

void CAddKeyWordDlg::AddSubName(int row, const QString &keyword)
{
    if (row >= 0 && row < m_grid->rowCount())
        SetKeyword(row, keyword);
    ++m_nSubNames;
}

void CAddKeyWordDlg::SetKeyword(int row, const QString &keyword)
{
    m_grid->setItem(row, 0, new QTableWidgetItem(keyword));
}

QStringList CAddKeyWordDlg::Keywords() const
{
    QStringList keywords;
    for (int row = 0; row < m_grid->rowCount(); ++row)
        keywords << (m_grid->item(row, 0) ? m_grid->item(row, 0)->text() : QString());
    return keywords;
}

void CAddKeyWordDlg::OnInsert()
{
    m_grid->insertRow(qMax(0, m_grid->currentRow()));
}

void CAddKeyWordDlg::OnDeleteRow()
{
    if (m_grid->currentRow() >= 0)
        m_grid->removeRow(m_grid->currentRow());
}

void CAddKeyWordDlg::OnConfirm()
{
    if (isInitialised())
        m_strGroupName = m_editGroup->text();
    if (m_strGroupName.isEmpty())
        return;
    CQoViewHost &host = CQoViewHost::Current();
    CSQLDataSetBase *data = host.DataSet();
    if (!data)
        return;
    const QString user = host.UserCode();
    if (m_nMode == EditMode) {
        QString sql = QStringLiteral("DELETE FROM TBX_KeyWords WHERE GroupName = ?");
        QVariantList values{m_strOldGroupName};
        if (!host.IsGovernor() || host.TextSettings().personalKeywordsOnly) {
            sql += QStringLiteral(" AND cMaker = ?");
            values << user;
        }
        data->DeleteSql(sql, values);
    }
    for (const QString &keyword : Keywords())
        if (!keyword.isEmpty())
            data->AddKeyWord(m_strGroupName, keyword.left(KeywordLength), user);
    EndDialog(1);
}
