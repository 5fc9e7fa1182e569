// The stretch dialog (175 "拉伸") of the local stretch tool: a move amount and four arrow
// buttons; each press moves the stretch at once by the amount in the button's direction (up is
// toward smaller y). OK keeps the stretch, Cancel has the tool undo every press. The amount
// last typed is offered by every later stretch dialog of the run.
#pragma once

#include "CInchFractionDlg.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class CZqLSHGongjuTool;
class QLineEdit;
class QPushButton;

class CStretchDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 175;
    static constexpr int WidthPixels = 285;
    static constexpr int HeightPixels = 100;
    // The dialog's top lies this far above the cursor.
    static constexpr int AboveCursor = 110;

    using Runner = ClassRunner<CStretchDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CStretchDlg>::Set(std::move(runner)); }
    // The amount last typed in a stretch dialog of this run; empty before the first.
    static QString &LastStretchAmount();
    // The amount text after an inch fraction was picked: appended to a text without "'" or "/",
    // else after "0".
    static QString WithInchFraction(const QString &text, const QString &fraction);

    CStretchDlg(CZqLSHGongjuTool *engine, QWidget *view);

    // The installed runner, else the window modally; the number of the button that closed it.
    int Run();

    void OnUp() { Press(false, -1); }
    void OnLeft() { Press(true, -1); }
    void OnDown() { Press(false, 1); }
    void OnRight() { Press(true, 1); }
    void OnChangeAmount();

    CZqLSHGongjuTool *engine;
    QWidget *view;
    int unitMode = 0;
    int pressCount = 0;
    QString amountText;
    CInchFractionDlg fractionPopup;
    QLineEdit *amountEdit;
    QPushButton *downButton;
    QPushButton *upButton;
    QPushButton *leftButton;
    QPushButton *rightButton;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Press(bool horizontal, int sign);
    void AppendFraction();
    void RepaintView();
};
