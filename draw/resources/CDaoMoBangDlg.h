// The style-template panel as far as the part previews and the style-template saves reach
// it: switching to the part-load tool, taking a clicked style-template part, and taking a
// newly saved container with the category to show. The panel comes with the design
// resource library; until then each call is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"
#include "libs/partfile/CQoPartFile.h"

#include <QWidget>

#include <memory>
#include <vector>

class CDaoMoBangDlg : public QWidget, public PanelCalls
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    void ActivatePartLoadTool() { Record(QStringLiteral("ActivatePartLoadTool")); }
    void OnLButtonDown(int index) { Record(QStringLiteral("OnLButtonDown %1").arg(index)); }
    // Reloads the categories, names, thumbnails and scroll range from the containers.
    void ReloadTemplates() { Record(QStringLiteral("ReloadTemplates")); }

    // The category shown; -1 for none.
    int m_nSelectedCategory = 0;
    // The style-template containers, each owned by the panel; new ones go at the end.
    std::vector<std::unique_ptr<CQoPartFile>> m_containers;
};
