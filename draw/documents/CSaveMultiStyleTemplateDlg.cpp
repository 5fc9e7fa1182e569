/*
 * Edits the names and categories of a batch of parts, one part at a time, and stores them as style
 * templates. m_parts, m_names and m_categories run parallel, and m_nCurrent is the zero-based
 * index into all three, shown to the user as a number from 1. Edits go into the lists as they are
 * typed, so ShowCurrent can move to another part without losing them. OnSave first checks the
 * whole batch, then stores part after part and drops the stored ones, so a retry continues with
 * the rest.
 */
#include "CSaveMultiStyleTemplateDlg.h"

#include "StyleTemplateStore.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/CSketchloomApp.h"
#include "libs/partfile/CQoPartFile.h"
#include "libs/sqldb/AfxMessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

void RefuseAt(int position, const char *reason)
{
    // The position counts from 1, like the number box.
    AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("第%1").arg(position) + QString::fromUtf8(reason),
                      MB_OK);
}

} // namespace

CSaveMultiStyleTemplateDlg::CSaveMultiStyleTemplateDlg(CQoViewHost &host, QWidget *parent,
                                                       const QList<CZqPartDatas> &parts, int count)
    : StyleTemplateDialog(host, TemplateId, parent,
                          {QStringLiteral("款式模板名称:"), QStringLiteral("横向尺寸:"),
                           QStringLiteral("纵向尺寸:"), QStringLiteral("款式模板分类:")}),
      m_parts(parts.mid(0, std::clamp(count, 0, int(parts.size())))), m_nCount(int(m_parts.size())),
      m_comboPartNo(new QComboBox(this)), m_btnPrevious(new QPushButton(QStringLiteral("前"), this)),
      m_btnNext(new QPushButton(QStringLiteral("后"), this))
{
    setWindowTitle(QStringLiteral("多重款式模板"));
    SetControlId(m_comboPartNo, PartNumberId);
    SetControlId(m_btnPrevious, PreviousId);
    SetControlId(m_btnNext, NextId);
    m_comboPartNo->setEditable(true);
    // Otherwise Enter would add the typed text to the list of part numbers.
    m_comboPartNo->setInsertPolicy(QComboBox::NoInsert);
    const int row = boxGrid()->rowCount();
    boxGrid()->addWidget(new QLabel(QStringLiteral("少年啦飞驰"), this), row, 0);
    boxGrid()->addWidget(m_comboPartNo, row, 1);
    auto *save = new QPushButton(QStringLiteral("无悔"), this);
    SetControlId(save, ResultSaved);
    for (QPushButton *button : {m_btnPrevious, m_btnNext, save}) {
        button->setAutoDefault(false);
        buttonRow()->addWidget(button);
    }
    connect(m_btnPrevious, &QPushButton::clicked, this, &CSaveMultiStyleTemplateDlg::OnPrevious);
    connect(m_btnNext, &QPushButton::clicked, this, &CSaveMultiStyleTemplateDlg::OnNext);
    connect(save, &QPushButton::clicked, this, &CSaveMultiStyleTemplateDlg::OnSave);
    // textEdited reports the user's typing alone, so the setEditText in ShowCurrent does not lead
    // back into OnPartNumberTyped.
    connect(m_comboPartNo->lineEdit(), &QLineEdit::textEdited, this,
            &CSaveMultiStyleTemplateDlg::OnPartNumberTyped);
    connect(m_comboPartNo, &QComboBox::activated, this, &CSaveMultiStyleTemplateDlg::OnPartNumberPicked);
    connect(nameBox(), &QLineEdit::textEdited, this, [this](const QString &text) {
        // The list is empty until OnInitDialog has filled it, and stays empty for a batch without
        // parts.
        if (m_nCurrent < m_names.size())
            m_names[m_nCurrent] = text;
    });
}

bool CSaveMultiStyleTemplateDlg::OnInitDialog()
{
    StyleTemplateDialog::OnInitDialog();
    // Gives the name and category lists one entry per part; from here on the three lists must grow
    // and shrink together.
    for (const CZqPartDatas &part : m_parts) {
        m_names.append(part.GetPartName());
        m_categories.append(QStringLiteral("Default"));
    }
    FillPartNumbers();
    ShowCurrent();
    return true;
}

void CSaveMultiStyleTemplateDlg::FillPartNumbers()
{
    QStringList numbers;
    for (int number = 1; number <= m_nCount; ++number)
        numbers.append(QString::number(number));
    // The list is sorted as text, as the box keeps it.
    numbers.sort();
    m_comboPartNo->clear();
    m_comboPartNo->addItems(numbers);
}

void CSaveMultiStyleTemplateDlg::ShowCurrent()
{
    m_btnPrevious->setEnabled(m_nCurrent != 0);
    // With no parts 0 + 1 < 0 is false, so both buttons are off and the return below keeps the
    // lists from being indexed.
    m_btnNext->setEnabled(m_nCurrent + 1 < m_nCount);
    if (m_nCurrent >= m_nCount)
        return;
    ShowPart(m_parts.at(m_nCurrent));
    m_strName = m_names.at(m_nCurrent);
    m_strCategory = m_categories.at(m_nCurrent);
    m_strPartNo = QString::number(m_nCurrent + 1);
    ShowValues();
    // Setting equal text again would move the cursor while the user is typing. A typed "03"
    // differs from "3" and is rewritten.
    if (m_comboPartNo->currentText() != m_strPartNo)
        m_comboPartNo->setEditText(m_strPartNo);
}

void CSaveMultiStyleTemplateDlg::OnPrevious()
{
    if (m_nCurrent > 0) {
        --m_nCurrent;
        ShowCurrent();
    }
}

void CSaveMultiStyleTemplateDlg::OnNext()
{
    if (m_nCurrent + 1 < m_nCount) {
        ++m_nCurrent;
        ShowCurrent();
    }
}

void CSaveMultiStyleTemplateDlg::OnPartNumberTyped(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // Unfinished or out-of-range input is left in the box and the shown part stays. With 12 parts,
    // typing "12" shows part 1 after the first digit and part 12 after the second.
    if (!ok || number < 1 || number > m_nCount)
        return;
    m_nCurrent = number - 1;
    ShowCurrent();
}

void CSaveMultiStyleTemplateDlg::OnPartNumberPicked(int position)
{
    // Goes by the text because the list is sorted as text: with 12 parts it reads 1, 10, 11, 12,
    // 2, so position 1 is part 10.
    OnPartNumberTyped(m_comboPartNo->itemText(position));
}

void CSaveMultiStyleTemplateDlg::OnCategoryTyped(const QString &text)
{
    if (m_nCurrent < m_categories.size())
        m_categories[m_nCurrent] = text;
}

void CSaveMultiStyleTemplateDlg::OnCategoryPicked(int position)
{
    if (m_nCurrent < m_categories.size())
        m_categories[m_nCurrent] = categoryBox()->itemText(position);
}

int CSaveMultiStyleTemplateDlg::FirstRefusedName()
{
    CSQLDataSetBase &data = theApp.m_dataSet;
    // Returns 0 when every name can be stored, the number of the first refused part, or -1 after a
    // database error. OnSave stops on anything but 0.
    for (int i = 0; i < m_nCount; ++i) {
        const QString &name = m_names.at(i);
        if (name.isEmpty()) {
            RefuseAt(i + 1, "个款式名为空!");
            return i + 1;
        }
        if (!StyleTemplateStore::IsStorableName(name)) {
            StyleTemplateStore::RefuseName();
            return i + 1;
        }
        // Looks at the earlier names alone and ignores case: of "A", "b", "a" the third is
        // refused. A repeat inside the batch needs no database query.
        const bool repeated = m_names.mid(0, i).contains(name, Qt::CaseInsensitive);
        const bool stored = !repeated && StyleTemplateStore::Exists(data, name);
        if (data.m_bError)
            return -1;
        if (repeated || stored) {
            RefuseAt(i + 1, "个款式名已存在!");
            return i + 1;
        }
    }
    return 0;
}

bool CSaveMultiStyleTemplateDlg::OnSave()
{
    ReadValues();
    if (m_nCurrent < m_nCount) {
        // The loop below stores from the lists, so the values now in the boxes must reach them
        // first.
        m_names[m_nCurrent] = m_strName;
        m_categories[m_nCurrent] = m_strCategory;
    }
    CSQLDataSetBase &data = theApp.m_dataSet;
    // The whole batch is checked before the first store, so a refused name leaves nothing half
    // done.
    if (!data.m_pConnection || FirstRefusedName() != 0)
        return false;
    while (m_nCount > 0) {
        // Store takes ownership of the part, so it gets a copy; the original stays in the batch in
        // case the store fails.
        auto part = std::make_unique<CZqPartDatas>(m_parts.first());
        part->SetPartName(m_names.first());
        std::unique_ptr<CQoPartFile> container =
            StyleTemplateStore::Store(data, m_names.first(), m_categories.first(), std::move(part));
        if (!container)
            break;
        StyleTemplateStore::HandToPanel(Host(), std::move(container), SelectedCategory());
        // A stored part leaves the batch, so a failure later on keeps only the rest to retry.
        m_parts.removeFirst();
        m_names.removeFirst();
        m_categories.removeFirst();
        --m_nCount;
    }
    // The remaining parts move to the front and are numbered anew: if the third of 5 fails, two
    // are stored and the other 3 appear as 1 to 3, with the failed one shown first.
    if (m_nCount > 0) {
        FillPartNumbers();
        m_nCurrent = 0;
        ShowCurrent();
        return false;
    }
    EndDialog(ResultSaved);
    return true;
}
