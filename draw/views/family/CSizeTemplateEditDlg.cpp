#include "CSizeTemplateEditDlg.h"

#include "CQoViewHost.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/CSQLDataSetBase.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

QLineEdit *Field(QWidget *parent, QGridLayout *grid, int labelId, const QString &label, int editId, int row,
                 int column)
{
    auto *caption = new QLabel(label, parent);
    SetControlId(caption, labelId);
    auto *edit = new QLineEdit(parent);
    SetControlId(edit, editId);
    grid->addWidget(caption, row, column);
    grid->addWidget(edit, row, column + 1);
    return edit;
}

} // namespace

CSizeTemplateEditDlg::CSizeTemplateEditDlg(CQoViewHost &host, QWidget *parent)
    : CBCGPBaseLanguageDlg(TemplateId, parent), m_host(host),
      m_labelCategory(new QLabel(QStringLiteral("尺寸分类名称:"), this)), m_editCategory(new QLineEdit(this)),
      m_sizeFields(new QWidget(this))
{
    setWindowTitle(QStringLiteral("尺寸模板编辑"));
    SetControlId(m_labelCategory, 1398);
    SetControlId(m_editCategory, 1390);
    auto *grid = new QGridLayout(m_sizeFields);
    grid->setContentsMargins(0, 0, 0, 0);
    m_editCode = Field(m_sizeFields, grid, 1426, QStringLiteral("尺寸编号:"), 1120, 0, 0);
    m_editTolerance = Field(m_sizeFields, grid, 1427, QStringLiteral("公差:"), 1123, 1, 0);
    m_editUnit = Field(m_sizeFields, grid, 1430, QStringLiteral("单位:"), 1124, 2, 0);
    m_editSize = Field(m_sizeFields, grid, 1429, QStringLiteral("尺寸:"), 1132, 3, 0);
    m_editPositionCN = Field(m_sizeFields, grid, 1432, QStringLiteral("尺寸部位中文名:"), 1121, 0, 2);
    m_editPositionEN = Field(m_sizeFields, grid, 1431, QStringLiteral("尺寸部位英文名:"), 1122, 1, 2);
    m_editDesc = Field(m_sizeFields, grid, 1428, QStringLiteral("说明:"), 1134, 2, 2);
    m_editCode->setMaxLength(9);
    m_editCode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    auto *category = new QHBoxLayout;
    category->addWidget(m_labelCategory);
    category->addWidget(m_editCategory, 1);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    SetControlId(ok, 1);
    SetControlId(cancel, 2);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CSizeTemplateEditDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CSizeTemplateEditDlg::reject);
    auto *column = new QVBoxLayout(this);
    column->addLayout(category);
    column->addWidget(m_sizeFields);
    column->addWidget(buttons);
}

bool CSizeTemplateEditDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_labelCategory->setVisible(IsCategoryMode());
    m_editCategory->setVisible(IsCategoryMode());
    m_sizeFields->setVisible(!IsCategoryMode());
    m_editCategory->setText(m_strCategoryName);
    m_editCode->setText(m_strCode);
    m_editPositionCN->setText(m_strPositionCN);
    m_editPositionEN->setText(m_strPositionEN);
    m_editTolerance->setText(m_strTolerance);
    m_editUnit->setText(m_strUnit);
    m_editSize->setText(m_strSize);
    m_editDesc->setText(m_strDesc);
    if (IsCategoryMode()) {
        setMinimumWidth(320);
        m_editCategory->setFocus();
    } else {
        setMinimumWidth(560);
        m_editCode->setFocus();
    }
    adjustSize();
    return true;
}

void CSizeTemplateEditDlg::ReadValues()
{
    if (IsCategoryMode())
        m_strCategoryName = m_editCategory->text();
    m_strCode = m_editCode->text();
    m_strPositionCN = m_editPositionCN->text();
    m_strPositionEN = m_editPositionEN->text();
    m_strTolerance = m_editTolerance->text();
    m_strUnit = m_editUnit->text();
    m_strSize = m_editSize->text();
    m_strDesc = m_editDesc->text();
}

bool CSizeTemplateEditDlg::RunStatement()
{
    CSQLDataSetBase *data = m_host.DataSet();
    if (!data)
        return false;
    QString sql;
    QVariantList values;
    switch (m_nMode) {
    case NewTopCategory:
    case NewSubcategory:
        if (m_strCategoryName.isEmpty() || m_strKey.isEmpty())
            return false;
        sql = QStringLiteral("INSERT INTO JqNormalType (cTypeName, PreMID, cBranchCode) VALUES (?, ?, ?)");
        values = {m_strCategoryName, m_strKey, QLatin1String(BranchCode)};
        break;
    case EditCategory:
        if (m_strCategoryName.isEmpty() || m_strKey.isEmpty())
            return false;
        sql = QStringLiteral("UPDATE JqNormalType SET cTypeName = ? WHERE MID = ?");
        values = {m_strCategoryName, m_strKey};
        break;
    case NewSize:
        if (m_strCode.isEmpty() || m_strPositionCN.isEmpty())
            return false;
        sql = QStringLiteral(
            "INSERT INTO JqSizeTemplete (cBranchCode, iSerialNo, cType, cPositionCN, cPositionEN, "
            "cTolerance, cDesc, cKsize, cUnit) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        values = {QLatin1String(BranchCode),
                  m_strCode.toInt(),
                  m_strCategoryName,
                  m_strPositionCN,
                  m_strPositionEN,
                  m_strTolerance,
                  m_strDesc,
                  m_strSize,
                  m_strUnit};
        break;
    case EditSize:
        if (m_strCode.isEmpty() || m_strPositionCN.isEmpty() || m_strPositionEN.isEmpty())
            return false;
        sql = QStringLiteral(
            "UPDATE JqSizeTemplete SET iSerialNo = ?, cType = ?, cPositionCN = ?, cPositionEN = ?, "
            "cTolerance = ?, cDesc = ?, cKsize = ?, cUnit = ? WHERE MID = ?");
        values = {m_strCode.toInt(), m_strCategoryName, m_strPositionCN, m_strPositionEN, m_strTolerance,
                  m_strDesc,         m_strSize,         m_strUnit,       m_strRowKey};
        break;
    default:
        return false;
    }
    data->ExecSql(sql, SqlParameters(values));
    return !data->m_bError;
}

bool CSizeTemplateEditDlg::OnOK()
{
    ReadValues();
    if (!RunStatement())
        return false;
    EndDialog(IDOK);
    return true;
}
