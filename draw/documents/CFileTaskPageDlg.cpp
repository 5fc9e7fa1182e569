/*
 * Supplies the kind line of the style page's tips, chosen by the document's m_nDocType.
 */
#include "CFileTaskPageDlg.h"

#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "libs/sqldb/AfxTexts.h"

namespace {

constexpr int SpecDrawingType = 2;
constexpr int SewingStyleType = 3;

} // namespace

CFileTaskPageDlg::CFileTaskPageDlg(PaneHost &host, QWidget *parent, int &nextThumbId)
    : CFilePanelPage(host, StylePage, parent, nextThumbId)
{
}

QString CFileTaskPageDlg::KindLine(const CSketchloomDoc &document)
{
    switch (document.m_nDocType) {
    case SpecDrawingType:
        return AfxStrToUniCodeStr(IDS_SPEC_DRAWING) + QLatin1Char('\n');
    case SewingStyleType:
        return AfxStrToUniCodeStr(IDS_SEWING_DRAWING) + QLatin1Char('\n');
    // Other types give neither text nor line break, so the file name part of the tip follows at
    // once.
    default:
        return QString();
    }
}
