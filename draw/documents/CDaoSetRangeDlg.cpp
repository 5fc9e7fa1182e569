#include "CDaoSetRangeDlg.h"

#include "PageFrameFields.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/GlobalHelpers.h"
#include "draw/shell/PageFrame.h"
#include "draw/views/base/CQoBaseView.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CDaoSetRangeDlg::CDaoSetRangeDlg(CSketchloomApp &app, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_app(app),
      m_pageFrame(new PageFrameFields(this, QStringLiteral("页面设置:(cm)"), {1030, 1031, 1155, 1399, 1400},
                                      app.m_pageFrameSettings, app.m_rcWorkArea))
{
    setWindowTitle(QStringLiteral("设定页面区域"));
    auto *ok = Numbered(new QPushButton(QStringLiteral("确定"), this), 1120);
    auto *cancel = Numbered(new QPushButton(QStringLiteral("取消"), this), 1103);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CDaoSetRangeDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CDaoSetRangeDlg::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_pageFrame->group());
    column->addLayout(buttons);
    resize(DialogUnitsX(276), DialogUnitsY(123));
}

bool CDaoSetRangeDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_pageFrame->LoadPageFrameSettings();
    return true;
}

void CDaoSetRangeDlg::OnOK()
{
    m_pageFrame->ReadControls();
    auto *view = qobject_cast<CQoBaseView *>(AfxGetActiveToolView());
    ApplyPageFrame(AfxGetActiveDoc(), view, m_pageFrame->m_bLimitArea, m_app.m_pageFrameSettings,
                   m_app.m_rcWorkArea);
    if (view)
        view->update();
    EndDialog(ResultOk);
}

void CDaoSetRangeDlg::reject()
{
    EndDialog(ResultCancel);
}
