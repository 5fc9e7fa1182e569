// The stitch window (1151, "线迹总动员") of the pattern-line tool: a tab window in the place of
// the hidden group box 1441 with the pattern-stitch page and the special-stitch page. The
// tabs stay in their order.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QMap>
#include <QString>

class CDaoHuaYangXDlg;
class CLineBaseDlg;
class CQoViewHost;
class QTabWidget;

class CStitchDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1151;
    static constexpr int TabPlaceId = 1441;
    static constexpr int TabWindowId = 1;
    // The bitmap of the two tab icons, 16 pixels each, magenta transparent.
    static constexpr int TabIconsBitmap = 1155;

    // templates: the program's pattern-stitch templates, which the pattern page keeps.
    explicit CStitchDlg(CQoViewHost &host, QWidget *parent = nullptr,
                        QMap<QString, QString> *templates = nullptr);

    QTabWidget *m_wndTabs = nullptr;
    CDaoHuaYangXDlg *m_dlgPattern = nullptr;
    CLineBaseDlg *m_dlgSpecial = nullptr;

protected:
    bool OnInitDialog() override;

private:
    CQoViewHost &m_host;
    QMap<QString, QString> *m_pTemplates;
};
