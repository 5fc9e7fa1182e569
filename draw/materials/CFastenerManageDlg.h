// The fastener management dialog as far as its part previews reach it: making the clicked
// part current and showing or applying its size. It has no run-time class of its own: its
// previews see the class of its base, "CBCGPDialog". The dialog comes with the material
// library; until then each call is only recorded.
#pragma once

#include "draw/dialogs/PanelCalls.h"

#include <QDialog>

class CZqPartDatas;

class CFastenerManageDlg : public QDialog, public PanelCalls
{
public:
    explicit CFastenerManageDlg(QWidget *parent = nullptr) : QDialog(parent)
    {
        setProperty("runtimeClass", QStringLiteral("CBCGPDialog"));
    }

    void SetCurrentPart(CZqPartDatas *part)
    {
        Record(part ? QStringLiteral("SetCurrentPart") : QStringLiteral("SetCurrentPart null"));
    }
    void ApplyPartSize(int flag) { Record(QStringLiteral("ApplyPartSize %1").arg(flag)); }
};
