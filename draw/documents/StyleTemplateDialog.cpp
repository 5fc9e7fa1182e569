#include "StyleTemplateDialog.h"

#include "StyleTemplateStore.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "draw/views/base/CQoViewHost.h"
#include "draw/views/family/CQoPartPreviewView.h"
#include "kernel/CZqPartDatas.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <tuple>

namespace {

bool IsSaveKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

StyleTemplateDialog::StyleTemplateDialog(CQoViewHost &host, int templateId, QWidget *parent,
                                         const Labels &labels)
    : CBCGPBaseLanguageDlg(templateId, parent), m_host(host), m_framePreview(new QFrame(this)),
      m_editName(new QLineEdit(this)), m_editWidth(new QLineEdit(this)), m_editHeight(new QLineEdit(this)),
      m_comboCategory(new QComboBox(this)), m_grid(new QGridLayout), m_buttons(new QHBoxLayout)
{
    SetControlId(m_framePreview, 1152);
    SetControlId(m_editName, 1065);
    SetControlId(m_editWidth, 1063);
    SetControlId(m_editHeight, 1064);
    SetControlId(m_comboCategory, 1379);
    m_framePreview->setFrameShape(QFrame::Box);
    m_framePreview->setFixedSize(220, 220);
    m_editWidth->setReadOnly(true);
    m_editHeight->setReadOnly(true);
    m_comboCategory->setEditable(true);
    m_comboCategory->setInsertPolicy(QComboBox::NoInsert);
    const std::pair<QString, QWidget *> rows[] = {{labels.category, m_comboCategory},
                                                  {labels.name, m_editName},
                                                  {labels.width, m_editWidth},
                                                  {labels.height, m_editHeight}};
    for (const auto &[text, box] : rows) {
        const int row = m_grid->rowCount();
        m_grid->addWidget(new QLabel(text, this), row, 0);
        m_grid->addWidget(box, row, 1);
    }
    m_grid->setColumnMinimumWidth(1, 180);
    auto *boxes = new QVBoxLayout;
    boxes->addLayout(m_grid);
    boxes->addStretch(1);
    boxes->addLayout(m_buttons);
    auto *columns = new QHBoxLayout(this);
    columns->addWidget(m_framePreview);
    columns->addLayout(boxes);
    connect(m_comboCategory, &QComboBox::textActivated, this, [this](const QString &) {
        m_nCategorySelection = m_comboCategory->currentIndex();
        OnCategoryPicked(m_nCategorySelection);
    });
    connect(m_comboCategory->lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        m_nCategorySelection = -1;
        OnCategoryTyped(text);
    });
}

StyleTemplateDialog::~StyleTemplateDialog() = default;

QLayout *StyleTemplateDialog::buttonRow() const
{
    return m_buttons;
}

bool StyleTemplateDialog::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    m_pPreview = new CQoPartPreviewView(m_host, m_framePreview);
    m_pPreview->m_bDisplayOnly = 1;
    SetControlId(m_pPreview, PreviewId);
    auto *fill = new QVBoxLayout(m_framePreview);
    fill->setContentsMargins(1, 1, 1, 1);
    fill->addWidget(m_pPreview);
    m_pPreview->show();
    if (theApp.m_dataSet.m_pConnection)
        m_comboCategory->addItems(StyleTemplateStore::Categories(theApp.m_dataSet));
    m_strCategory = StyleTemplateStore::DefaultCategory();
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
    return true;
}

void StyleTemplateDialog::ShowPart(const CZqPartDatas &part)
{
    m_shownPart = std::make_unique<CZqPartDatas>(part);
    if (m_pPreview) {
        m_pPreview->SetPartDatas(m_shownPart.get());
        m_pPreview->update();
    }
    std::tie(m_strWidth, m_strHeight) = StyleTemplateStore::SizeTexts(part);
}

void StyleTemplateDialog::ShowValues()
{
    m_editName->setText(m_strName);
    m_editWidth->setText(m_strWidth);
    m_editHeight->setText(m_strHeight);
    m_nCategorySelection = m_comboCategory->findText(m_strCategory, Qt::MatchFixedString);
    if (m_nCategorySelection >= 0)
        m_comboCategory->setCurrentIndex(m_nCategorySelection);
    m_comboCategory->setEditText(m_strCategory);
}

void StyleTemplateDialog::ReadValues()
{
    m_strName = m_editName->text();
    m_strCategory = m_comboCategory->currentText();
}

void StyleTemplateDialog::keyPressEvent(QKeyEvent *event)
{
    if (IsSaveKey(event)) {
        OnSave();
        return;
    }
    CBCGPBaseLanguageDlg::keyPressEvent(event);
}

bool StyleTemplateDialog::eventFilter(QObject *watched, QEvent *event)
{
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (IsSaveKey(event) && widget && widget->window() == this) {
        OnSave();
        return true;
    }
    return CBCGPBaseLanguageDlg::eventFilter(watched, event);
}
