#include "CDaoNewFile.h"

#include "CCreateTempSheet.h"
#include "CTaskSheet.h"
#include "PageFrameFields.h"
#include "StyleTaskDrawing.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/DialogLanguage.h"
#include "draw/dialogs/DialogUnits.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/CSketchloomDoc.h"
#include "draw/shell/DrawStrings.h"
#include "draw/shell/GlobalHelpers.h"
#include "draw/shell/PageFrame.h"
#include "draw/views/base/CQoBaseView.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

CDaoNewFile::CDaoNewFile(CSketchloomApp &app, QWidget *parent)
    : CTaskSheetPage(TemplateId, QStringLiteral("新建文件"), parent), m_app(app),
      m_pageFrame(new PageFrameFields(this, QStringLiteral("页面设置(CM):  "), {1031, 1155, 1399, 1400, 1401},
                                      app.m_pageFrameSettings, app.m_rcWorkArea))
{
    auto *kinds = Numbered(new QGroupBox(QStringLiteral("新建文件类型:"), this), 1030);
    auto *grid = new QGridLayout(kinds);
    const char *const texts[] = {"空白图", "款式图", "样板文件", "样式图", "配色图", "工艺图"};
    for (int kind = 0; kind < int(std::size(KindButtons)); ++kind) {
        auto *button = Numbered(new QRadioButton(QString::fromUtf8(texts[kind]), kinds), KindButtons[kind]);
        if (kind > TemplateFile) {
            button->setEnabled(false);
            button->hide();
        }
        grid->addWidget(button, kind % 3, kind / 3);
        m_kindButtons << button;
    }
    for (QRadioButton *button : m_kindButtons)
        connect(button, &QRadioButton::clicked, this, &CDaoNewFile::ReadKind);
    auto *column = new QVBoxLayout(this);
    column->addWidget(kinds);
    column->addWidget(m_pageFrame->group());
    column->addStretch(1);
    setMinimumSize(DialogUnitsX(350), DialogUnitsY(300));
}

void CDaoNewFile::OnSetActive()
{
    if (CTaskSheet *sheet = Sheet()) {
        sheet->m_nPageKind = PageKind;
        sheet->setWindowTitle(AfxStrToUniCodeStr(IDS_NEW_FILE_PAGE));
    }
}

void CDaoNewFile::OnInitDialog()
{
    LoadDialogLanguageTexts(*this, m_strSection);
    m_nKind = BlankDrawing;
    m_kindButtons.at(BlankDrawing)->setChecked(true);
    m_pageFrame->LoadPageFrameSettings();
}

void CDaoNewFile::ReadKind()
{
    for (int kind = 0; kind < m_kindButtons.size(); ++kind) {
        if (m_kindButtons.at(kind)->isChecked())
            m_nKind = kind;
    }
}

void CDaoNewFile::CreateChosenKind()
{
    switch (m_nKind) {
    case BlankDrawing:
        m_app.NewDrawing();
        break;
    case StyleDrawing:
        CreateStyleDrawing();
        break;
    case TemplateFile: {
        CCreateTempSheet sheet(m_app);
        sheet.Run();
        break;
    }
    default:
        break;
    }
}

void CDaoNewFile::CreateStyleDrawing()
{
    m_app.NewDrawing();
    CSketchloomDoc *document = AfxGetActiveDoc();
    if (!document) {
        AfxSourcerMessageBox(IDS_STYLE_DRAWING_FAILED, MB_OK, 0);
        return;
    }
    document->m_nDocType = 1;
    document->m_strStyleNo.clear();
    MakeStyleTaskDrawing(m_app, *document);
}

void CDaoNewFile::ApplyPageFrame()
{
    m_pageFrame->ReadControls();
    ::ApplyPageFrame(AfxGetActiveDoc(), qobject_cast<CQoBaseView *>(AfxGetActiveToolView()),
                     m_pageFrame->m_bLimitArea, m_app.m_pageFrameSettings, m_app.m_rcWorkArea);
}
