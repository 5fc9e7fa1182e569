// The half-trapezoid dialog (1027 "半梯形") of the pocket tool: top, bottom, height and the two
// corner radii. Every change goes into the tool at once and the view redraws its outline. The
// "1/2" boxes of the top and the bottom halve both lengths and always end alike; the height's
// box halves the height; the radii are never halved.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class CZqZhNTixingTool;
class QCheckBox;
class QLineEdit;

class CHalfTrapezoidDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1027;

    using Runner = ClassRunner<CHalfTrapezoidDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CHalfTrapezoidDlg>::Set(std::move(runner)); }

    CHalfTrapezoidDlg(CZqZhNTixingTool *engine, QWidget *view);

    // The installed runner, else the window modally; the number of the button that closed it.
    int Run();

    void OnBottomHalfClicked();
    void OnHeightHalfClicked();
    void OnTopHalfClicked();
    void OnLowerRadiusChanged();
    void OnBottomChanged();
    void OnHeightChanged();
    void OnTopChanged();
    void OnUpperRadiusChanged();

    CZqZhNTixingTool *engine;
    QWidget *view;
    int unit = 0;
    QString bottomText = QStringLiteral("0");
    QString heightText = QStringLiteral("0");
    QString topText = QStringLiteral("0");
    QString lowerRadiusText = QStringLiteral("0");
    QString upperRadiusText = QStringLiteral("0");
    QLineEdit *upperRadiusEdit;
    QLineEdit *lowerRadiusEdit;
    QLineEdit *topEdit;
    QLineEdit *heightEdit;
    QLineEdit *bottomEdit;
    QCheckBox *topHalfCheck;
    QCheckBox *heightHalfCheck;
    QCheckBox *bottomHalfCheck;

protected:
    bool OnInitDialog() override;

private:
    void ReadTexts();
    double Length(const QString &text, bool halved) const;
    void SetTopAndBottom(bool halved);
    void Changed();
};
