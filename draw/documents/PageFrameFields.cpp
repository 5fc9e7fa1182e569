#include "PageFrameFields.h"

#include "draw/dialogs/ControlId.h"
#include "draw/shell/PageFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

PageFrameFields::PageFrameFields(QWidget *owner, const QString &groupTitle, const LabelIds &ids,
                                 PageFrameSettings &settings, const QRect &reference)
    : QObject(owner), m_settings(settings), m_reference(reference),
      m_group(Numbered(new QGroupBox(groupTitle, owner), ids.group)),
      m_limitBox(Numbered(new QCheckBox(QStringLiteral("限定区域"), m_group), 1119)),
      m_heightEdit(Numbered(new QLineEdit(m_group), 1312)),
      m_widthEdit(Numbered(new QLineEdit(m_group), 1117)),
      m_borderEdit(Numbered(new QLineEdit(m_group), 1118))
{
    auto *grid = new QGridLayout(m_group);
    grid->addWidget(Numbered(new QLabel(QStringLiteral("工作区域设置:"), m_group), ids.area), 0, 0);
    grid->addWidget(m_limitBox, 0, 1);
    const std::pair<int, const char *> labels[] = {
        {ids.height, "区 域 高 度:"}, {ids.width, "区 域 宽 度:"}, {ids.border, "边 界 长 度:"}};
    QLineEdit *edits[] = {m_heightEdit, m_widthEdit, m_borderEdit};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(
            Numbered(new QLabel(QString::fromUtf8(labels[row].second), m_group), labels[row].first), row + 1,
            0);
        edits[row]->setValidator(new QIntValidator(edits[row]));
        edits[row]->setEnabled(false);
        grid->addWidget(edits[row], row + 1, 1);
    }
    grid->setColumnStretch(1, 1);
    connect(m_limitBox, &QCheckBox::clicked, this, &PageFrameFields::OnPageFrameClicked);
    connect(m_heightEdit, &QLineEdit::textChanged, this, [this] {
        if (!m_writing)
            OnHeightChanged();
    });
    connect(m_borderEdit, &QLineEdit::textChanged, this, [this] {
        if (!m_writing)
            OnBorderChanged();
    });
}

void PageFrameFields::LoadPageFrameSettings()
{
    m_nHeight = m_settings.height;
    m_nBorder = m_settings.border;
    m_bLimitArea = m_settings.flag;
    m_nWidth = DerivedPageWidth(m_reference, m_nHeight, m_nWidth);
    EnableEdits();
    WriteControls();
}

void PageFrameFields::OnPageFrameClicked()
{
    ReadControls();
    EnableEdits();
    m_settings.flag = m_bLimitArea ? 1 : 0;
}

void PageFrameFields::OnHeightChanged()
{
    ReadControls();
    if (m_nHeight > 0)
        m_nWidth = DerivedPageWidth(m_reference, m_nHeight, m_nWidth);
    m_widthEdit->setText(QString::number(m_nWidth));
    m_settings.height = m_nHeight;
}

void PageFrameFields::OnBorderChanged()
{
    ReadControls();
    m_settings.border = m_nBorder;
}

void PageFrameFields::ReadControls()
{
    m_bLimitArea = m_limitBox->isChecked() ? 1 : 0;
    m_nHeight = m_heightEdit->text().toInt();
    m_nWidth = m_widthEdit->text().toInt();
    m_nBorder = m_borderEdit->text().toInt();
}

void PageFrameFields::WriteControls()
{
    m_writing = true;
    m_limitBox->setChecked(m_bLimitArea != 0);
    m_heightEdit->setText(QString::number(m_nHeight));
    m_widthEdit->setText(QString::number(m_nWidth));
    m_borderEdit->setText(QString::number(m_nBorder));
    m_writing = false;
}

void PageFrameFields::EnableEdits()
{
    m_heightEdit->setEnabled(m_bLimitArea != 0);
    m_borderEdit->setEnabled(m_bLimitArea != 0);
    m_widthEdit->setEnabled(false);
}
