#pragma once

#include <QString>
#include <QStringList>

// The tool bar's sheet view: the style picture and the size chart of the current work
// item's sheet in two small windows beside the drawing work.
class SheetView
{
public:
    // currentSheetMID: the main window's current work item, forgotten when its sheet is gone.
    // texts: the main window's numbered texts (22, 24). No current sheet stops the user's
    // operation after the warning.
    void Show(QString &currentSheetMID, const QStringList &texts);
    // The sheet the size chart shows; empty before its first showing.
    QString sizeChartSheetKey() const { return m_sizeChartKey; }

private:
    QString m_sizeChartKey;
};
