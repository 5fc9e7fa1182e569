#include "CFileColorPageDlg.h"

#include "libs/sqldb/AfxTexts.h"

namespace {

// The kind of this page's documents; the language file gives its text.
constexpr int ColourSchemeKind = 62233;

} // namespace

CFileColorPageDlg::CFileColorPageDlg(PaneHost &host, QWidget *parent, int &nextThumbId)
    : CFilePanelPage(host, SubDrawingPage, parent, nextThumbId)
{
}

QString CFileColorPageDlg::KindLine(const CSketchloomDoc &)
{
    return AfxStrToUniCodeStr(ColourSchemeKind) + QLatin1Char('\n');
}
