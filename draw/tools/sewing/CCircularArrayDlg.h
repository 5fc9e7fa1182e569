// The circular array dialog (1195 "圆周阵列"): the number of positions round the circle or the
// step angle between them. Every change of either box goes into the engine, which builds its
// copies again, and the view shows them at once.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class CZqHuaWeiTool;
class QLineEdit;

class CCircularArrayDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1195;

    using Runner = ClassRunner<CCircularArrayDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CCircularArrayDlg>::Set(std::move(runner)); }

    CCircularArrayDlg(CZqHuaWeiTool *engine, QWidget *view);

    // The installed runner, else the window modally; the number of the button that closed it.
    int Run();

    // Both boxes: the texts read back, the count read as a leading integer and the angle as a
    // leading number (0 when there is none), the copies built again and the view redrawn.
    void OnCountOrAngleChanged();

    CZqHuaWeiTool *engine;
    QWidget *view;
    QString countText = QStringLiteral("0");
    QString angleText = QStringLiteral("0");
    QLineEdit *countEdit;
    QLineEdit *angleEdit;

protected:
    bool OnInitDialog() override;
};
