#include "CFileColorPageDlg.h"

#include "libs/sqldb/AfxTexts.h"

namespace {

// The kind of this page's documents; the language file gives its text.
constexpr int ColourSchemeKind = 62233;

} // namespace

CFileColorPageDlg::CFileColorPageDlg(QWidget *parent, int &nextThumbId)
    : CFilePanelPage(SubDrawingPage, parent, nextThumbId)
{
}

QString CFileColorPageDlg::KindLine(const CSketchloomDoc &)
{
    return AfxStrToUniCodeStr(ColourSchemeKind) + QLatin1Char('\n');
}
