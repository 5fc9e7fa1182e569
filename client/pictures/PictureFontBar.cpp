#include "PictureFontBar.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPixmap>
#include <QSpinBox>
#include <QToolButton>

namespace {

QToolButton *barButton(QWidget *parent, const char *name, const QString &caption, bool checkable = true)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    parent->layout()->addWidget(button);
    return button;
}

} // namespace

PictureFontBar::PictureFontBar(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StandardToolBar"));
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    fontNames = new QComboBox(this);
    fontNames->setObjectName(QStringLiteral("FontName"));
    QStringList families = QFontDatabase::families();
    families.sort(Qt::CaseInsensitive);
    fontNames->addItems(families);
    fontNames->setMinimumContentsLength(12);
    layout->addWidget(fontNames);
    fontSize = new QSpinBox(this);
    fontSize->setObjectName(QStringLiteral("FontSize"));
    fontSize->setRange(1, 400);
    layout->addWidget(fontSize);
    bold = barButton(this, "BoldButton", QStringLiteral("B"));
    italic = barButton(this, "ItalicButton", QStringLiteral("I"));
    underline = barButton(this, "UnderlineButton", QStringLiteral("U"));
    alignLeft = barButton(this, "LeftAlign", QStringLiteral("左"));
    alignCentre = barButton(this, "CenterAlign", QStringLiteral("中"));
    alignRight = barButton(this, "RightAlign", QStringLiteral("右"));
    alignJustify = barButton(this, "JustifyAlign", QStringLiteral("齐"));
    m_alignments = new QButtonGroup(this);
    m_alignments->addButton(alignLeft, int(Qt::AlignLeft));
    m_alignments->addButton(alignCentre, int(Qt::AlignHCenter));
    m_alignments->addButton(alignRight, int(Qt::AlignRight));
    m_alignments->addButton(alignJustify, int(Qt::AlignJustify));
    alignLeft->setChecked(true);
    colorSelect = barButton(this, "ColorSelect", QString(), false);
    colorSelect->setFixedSize(22, 22);
    layout->addStretch(1);

    connect(fontNames, &QComboBox::currentTextChanged, this, &PictureFontBar::report);
    connect(fontSize, &QSpinBox::valueChanged, this, &PictureFontBar::report);
    for (QToolButton *button : {bold, italic, underline})
        connect(button, &QToolButton::toggled, this, &PictureFontBar::report);
    connect(m_alignments, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            report();
    });
    connect(colorSelect, &QToolButton::clicked, this, &PictureFontBar::colourAsked);
    setColour(m_colour);
}

void PictureFontBar::report()
{
    if (!m_setting)
        emit changed();
}

void PictureFontBar::setColour(const QColor &colour)
{
    m_colour = colour;
    QPixmap swatch(16, 16);
    swatch.fill(colour);
    colorSelect->setIcon(QIcon(swatch));
}

void PictureFontBar::showFont(const AnnotationFont &font)
{
    m_setting = true;
    const int index = fontNames->findText(font.font.family(), Qt::MatchFixedString);
    if (index >= 0) {
        fontNames->setCurrentIndex(index);
    } else {
        fontNames->addItem(font.font.family());
        fontNames->setCurrentIndex(fontNames->count() - 1);
    }
    fontSize->setValue(font.font.pointSize());
    bold->setChecked(font.font.bold());
    italic->setChecked(font.font.italic());
    underline->setChecked(font.font.underline());
    setColour(font.colour);
    m_setting = false;
}

AnnotationFont PictureFontBar::font() const
{
    AnnotationFont result;
    result.font.setFamily(fontNames->currentText());
    result.font.setPointSize(fontSize->value());
    result.font.setBold(bold->isChecked());
    result.font.setItalic(italic->isChecked());
    result.font.setUnderline(underline->isChecked());
    result.colour = m_colour;
    return result;
}

Qt::Alignment PictureFontBar::alignment() const
{
    return Qt::Alignment(m_alignments->checkedId());
}
