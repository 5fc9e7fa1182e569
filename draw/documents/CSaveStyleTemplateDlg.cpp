#include "CSaveStyleTemplateDlg.h"

#include "StyleTemplateStore.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/shell/DrawStrings.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QComboBox>
#include <QLayout>
#include <QPushButton>

CSaveStyleTemplateDlg::CSaveStyleTemplateDlg(CQoViewHost &host, QWidget *parent, const CZqPartDatas &part)
    : StyleTemplateDialog(host, TemplateId, parent,
                          {QStringLiteral("款式模板名称: "), QStringLiteral("横向尺寸: "),
                           QStringLiteral("纵向尺寸: "), QStringLiteral("款式模板分类: ")}),
      m_part(part)
{
    setWindowTitle(QStringLiteral("另存为款式模板"));
    auto *save = new QPushButton(QStringLiteral("确定"), this);
    SetControlId(save, ResultSaved);
    save->setAutoDefault(false);
    buttonRow()->addWidget(save);
    connect(save, &QPushButton::clicked, this, &CSaveStyleTemplateDlg::OnSave);
}

bool CSaveStyleTemplateDlg::OnInitDialog()
{
    StyleTemplateDialog::OnInitDialog();
    ShowPart(m_part);
    m_strName = m_part.GetPartName();
    ShowValues();
    return true;
}

bool CSaveStyleTemplateDlg::OnSave()
{
    ReadValues();
    if (m_strName.isEmpty()) {
        AfxSourcerMessageBox(IDS_STYLE_TEMPLATE_NAME_EMPTY, MB_OK, 0);
        return false;
    }
    if (!StyleTemplateStore::IsStorableName(m_strName)) {
        StyleTemplateStore::RefuseName();
        return false;
    }
    CSQLDataSetBase &data = theApp.m_dataSet;
    if (!data.m_pConnection)
        return false;
    const bool taken = StyleTemplateStore::Exists(data, m_strName);
    if (data.m_bError)
        return false;
    if (taken) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("款式模板名称重复！"), MB_OK);
        return false;
    }
    auto part = std::make_unique<CZqPartDatas>(m_part);
    part->SetPartName(m_strName);
    std::unique_ptr<CQoPartFile> container =
        StyleTemplateStore::Store(data, m_strName, m_strCategory, std::move(part));
    if (!container)
        return false;
    StyleTemplateStore::HandToPanel(Host(), std::move(container), SelectedCategory());
    EndDialog(ResultSaved);
    return true;
}
