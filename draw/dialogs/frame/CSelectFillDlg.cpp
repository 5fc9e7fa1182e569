#include "CSelectFillDlg.h"
#include "draw/dialogs/NumberedControls.h"

#include "draw/shell/CSketchloomApp.h"
#include "libs/sqldb/AfxMessageBox.h"

#include <QPushButton>
#include <QVBoxLayout>

CSelectFillDlg::CSelectFillDlg(QWidget *parent) : CBCGPBaseLanguageDlg(TemplateId, parent)
{
    setWindowTitle(QStringLiteral("选择填充的方式:"));
    auto *brush = NumberedControl<QPushButton>(this, 1042);
    brush->setText(QStringLiteral("使用画刷填充"));
    auto *texture = NumberedControl<QPushButton>(this, 1044);
    texture->setText(QStringLiteral("使用纹理填充"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(brush);
    column->addWidget(texture);
    connect(brush, &QPushButton::clicked, this, &CSelectFillDlg::OnBrushFill);
}

void CSelectFillDlg::OnBrushFill()
{
    const std::optional<COLORREF> chosen = m_chooseColour(InitialBrushColour, this);
    if (!chosen)
        return;
    m_nFillMode = 1;
    m_crFill = *chosen;
    theApp.m_crCurrentFill = m_crFill;
    theApp.m_nCurrentFillMode = 1;
    EndDialog(IDOK);
}
