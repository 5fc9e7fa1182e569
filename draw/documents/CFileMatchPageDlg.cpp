/*
 * Builds the tip text for matching pictures. RefreshTips in the base class calls KindLine and
 * MoreLines, and MoreLines appends Composition, which reads the picture's style and drawing pairs
 * into m_mapStyleColor and then looks up a number for each. Every call of Composition replaces the
 * map.
 */
#include "CFileMatchPageDlg.h"

#include "FirstRowValue.h"

#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/CSQLDataSetBase.h"

CFileMatchPageDlg::CFileMatchPageDlg(PaneHost &host, CSQLDataSetBase &data, QWidget *parent, int &nextThumbId)
    : CFilePanelPage(host, MatchPage, parent, nextThumbId), m_data(data)
{
}

QString CFileMatchPageDlg::KindLine(const CSketchloomDoc &)
{
    return AfxStrToUniCodeStr(IDS_MATCH_PICTURE_PREFIX) + QLatin1Char('\n');
}

QString CFileMatchPageDlg::MoreLines(const CSketchloomDoc &document)
{
    return QLatin1Char('\n') + Composition(document.m_strMID);
}

QString CFileMatchPageDlg::Composition(const QString &fileKey)
{
    m_mapStyleColor.clear();
    if (!m_data.ExecSql(
            QStringLiteral("SELECT cMainID, cChildID FROM QoStyleByStyle WHERE cMatchFileMID = ?"),
            SqlParameters(QVariantList{fileKey}))) {
        m_data.Close();
        return QString();
    }
    // The pairs are collected first because the lookups below run on the same data set and would
    // disturb the rows still being read. try_emplace ignores a repeated style: rows S1-D1, S1-D2
    // and S2-D3 give two lines, S1 with D1 and S2 with D3.
    for (; !m_data.IsEof(); m_data.MoveNext())
        m_mapStyleColor.try_emplace(m_data.GetFieldValue(QStringLiteral("cMainID")),
                                    m_data.GetFieldValue(QStringLiteral("cChildID")));
    m_data.Close();
    QString text = QStringLiteral("文件由以下款及款的颜色搭配而成: \n");
    int n = 0;
    for (const auto &[style, drawing] : m_mapStyleColor)
        text += QString::asprintf("%d. 款号<", ++n) +
                FirstRowValue(m_data, QStringLiteral("SELECT cCompStyleNo FROM JqBasicStyle WHERE MID = ?"),
                              QStringLiteral("cCompStyleNo"), style) +
                QStringLiteral("> - ") +
                FirstRowValue(m_data, QStringLiteral("SELECT cColorNo FROM TBX_File WHERE MID = ?"),
                              QStringLiteral("cColorNo"), drawing) +
                QLatin1Char('\n');
    return text;
}
