// The accessories and fasteners panel as far as the part previews reach it: the page it
// shows and loading a fastener part into the tool. The panel comes with the material library;
// until then each call is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <QWidget>

class CZokPeiJianDlg : public QWidget, public PanelCalls
{
    Q_OBJECT

public:
    // The page with the part previews.
    static constexpr int PartPage = 2;

    using QWidget::QWidget;

    void LoadPartIntoTool(const QString &group, const QString &part, const QString &material)
    {
        Record(QStringLiteral("LoadPartIntoTool %1|%2|%3").arg(group, part, material));
    }

    // Filters the panel's tree by the current theme (1) or not at all (0).
    void EnableThemeFilter(int enable) { Record(QStringLiteral("EnableThemeFilter %1").arg(enable)); }

    int m_nPage = 0;
};
