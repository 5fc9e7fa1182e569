// The keyword groups of the text input dialog: TBX_KeyWords rows of every user, or of the
// current user alone while the personal-only flag is on. Every statement binds the user's code
// and the group name. Deleting and editing a group touch only the user's own rows unless the
// user has the governor right.
#include "CAddKeyWordDlg.h"
#include "CQoViewDocument.h"
#include "CQoViewHost.h"
#include "CTextInputDlg.h"
#include "TextInputTexts.h"

#include "libs/sqldb/CSQLDataSetBase.h"

#include <QComboBox>
#include <QListWidget>

namespace {

constexpr int kSuccessPicture = 174;
const QString kGroup = QStringLiteral("GroupName");
const QString kKeyword = QStringLiteral("SubName");

int PersonalOnly(CQoViewHost &host)
{
    return host.TextSettings().personalKeywordsOnly;
}

} // namespace

QString CTextInputDlg::MakerCondition(QVariantList &values, const QString &joiner, bool ownOnly) const
{
    if (!ownOnly)
        return QString();
    values << m_host.UserCode();
    return joiner + QStringLiteral("cMaker = ?");
}

void CTextInputDlg::LoadGroups()
{
    CQoViewHost &host = m_host;
    CSQLDataSetBase *data = host.DataSet();
    if (!data)
        return;
    data->ShowGpName(*m_comboGroup, kGroup, PersonalOnly(host), host.UserCode());
    if (m_comboGroup->count() == 0)
        return;
    const CQoViewDocument *document = host.ActiveDocument();
    const int remembered = document && document->m_nKeywordGroup >= 0 ? document->m_nKeywordGroup : 0;
    if (remembered < m_comboGroup->count()) {
        m_comboGroup->setCurrentIndex(remembered);
        m_strGroupName = m_comboGroup->currentText();
    } else {
        m_comboGroup->setCurrentIndex(-1);
        m_strGroupName.clear();
    }
}

void CTextInputDlg::LoadKeywords()
{
    CQoViewHost &host = m_host;
    CSQLDataSetBase *data = host.DataSet();
    if (!data)
        return;
    m_bFilling = true;
    data->ShowListBoxInfo(*m_listKeywords, m_strGroupName, kKeyword, PersonalOnly(host), host.UserCode());
    const QList<QListWidgetItem *> same = m_listKeywords->findItems(m_strKeyword, Qt::MatchExactly);
    if (!m_strKeyword.isEmpty() && !same.isEmpty())
        m_listKeywords->setCurrentItem(same.first());
    m_bFilling = false;
}

bool CTextInputDlg::OpenKeywordRows(CSQLDataSetBase &data, bool ownOnly)
{
    ReadControls();
    QVariantList values;
    const QString where = MakerCondition(values, QStringLiteral(" WHERE "), ownOnly);
    if (!data.DBIsHaveRecord(QStringLiteral("SELECT COUNT(*) AS num FROM TBX_KeyWords") + where, values))
        return false;
    data.ExecSql(QStringLiteral("SELECT * FROM TBX_KeyWords") + where + QStringLiteral(" ORDER BY iSerialNo"),
                 values);
    return true;
}

bool CTextInputDlg::RowsReadable(CSQLDataSetBase &data)
{
    if (!data.m_bError)
        return true;
    data.Close();
    OnCancel();
    return false;
}

void CTextInputDlg::OnAddGroup()
{
    CAddKeyWordDlg editor(m_host, nullptr, 0);
    m_runGroupEditor(editor);
    LoadGroups();
    LoadKeywords();
}

void CTextInputDlg::OnEditGroup()
{
    CSQLDataSetBase *data = m_host.DataSet();
    // The editor holds the rows its OK deletes: without them a word would be lost or doubled.
    if (!data || !OpenKeywordRows(*data, CAddKeyWordDlg::OwnRowsOnly(m_host)))
        return;
    CAddKeyWordDlg editor(m_host, nullptr, 1);
    int next = 0;
    while (!data->m_bError && data->IsOpen() && !data->IsEof()) {
        const QString group = data->GetFieldValue(kGroup);
        if (!data->m_bError && group == m_strGroupName) {
            editor.m_strGroup = group;
            editor.m_strOldGroup = group;
            editor.SetKeyWordRow(next++, data->GetFieldValue(kKeyword));
        }
        data->MoveNext();
    }
    if (!RowsReadable(*data))
        return;
    m_runGroupEditor(editor);
    data->Close();
    LoadGroups();
    LoadKeywords();
}

void CTextInputDlg::OnDeleteGroup()
{
    CQoViewHost &host = m_host;
    CSQLDataSetBase *data = host.DataSet();
    if (!data || !OpenKeywordRows(*data, PersonalOnly(host)))
        return;
    bool found = false;
    while (!data->m_bError && data->IsOpen() && !data->IsEof() && !found) {
        found = data->GetFieldValue(kGroup) == m_strGroupName;
        data->MoveNext();
    }
    if (!RowsReadable(*data))
        return;
    data->Close();
    bool deleted = false;
    if (found) {
        QString condition;
        QVariantList rowValues;
        if (m_strGroupName.isEmpty()) {
            condition = QStringLiteral("(GroupName IS NULL OR GroupName = '')");
        } else {
            condition = QStringLiteral("GroupName = ?");
            rowValues << m_strGroupName;
        }
        // Without the governor right only the user's own rows; a governor's follow the flag
        // (the empty name always every user's).
        const bool ownOnly = !host.IsGovernor() || (PersonalOnly(host) && !m_strGroupName.isEmpty());
        if (ownOnly) {
            condition += QStringLiteral(" AND cMaker = ?");
            rowValues << host.UserCode();
        }
        deleted = data->DBIsHaveRecord(
            QStringLiteral("SELECT COUNT(*) AS num FROM TBX_KeyWords WHERE ") + condition, rowValues);
        data->Close();
        if (deleted)
            data->DeleteSql(QStringLiteral("DELETE FROM TBX_KeyWords WHERE ") + condition, rowValues);
    }
    LoadGroups();
    LoadKeywords();
    if (deleted)
        host.ShowPopupMessage(kSuccessPicture, TextInputText(61491), TextInputText(61492),
                              TextInputText(61493));
}

void CTextInputDlg::OnSave()
{
    m_host.ShowPopupMessage(kSuccessPicture, TextInputText(61491), TextInputText(61494),
                            TextInputText(61495));
}
