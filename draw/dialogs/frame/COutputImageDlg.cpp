/*
 * Lays a source picture out on a chosen paper and shows the result beside the file list.
 * PrepareModal runs OnInitDialog, which loads the source, fills the panel and composes once; later
 * changes of paper, size or alignment go through Compose and then RefreshPreview. The two size
 * edits are the shared input: choosing a paper only writes its size into them, and Compose reads
 * them back. m_output holds the result and keeps its last image when a size cannot be composed.
 */
#include "COutputImageDlg.h"

#include "PicturePane.h"
#include "draw/dialogs/NumberedControls.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/AlignedFit.h"
#include "libs/sqldb/AfxConvert.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <cmath>

namespace {

constexpr double InchesPerCentimetre = 0.39370078;
constexpr double MetresPerInch = 0.0254;
constexpr int CustomSizeText = 109;
// The order matters: Compose casts the position of the chosen entry to FitAlign.
constexpr int AlignTexts[] = {32966, 32967, 32968};

// The picture by its content, whatever its name says.
QImage readByContent(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // A failed read gives a null image, which OnInitDialog treats as no source.
    return reader.read();
}

// Pixels along one side: the resolution in dots per inch times the length in inches.
double sidePixels(int dotsPerMetre, double centimetres)
{
    // A picture with 3780 dots per metre on 21.0 by 29.7 cm gives about 793.8 and 1122.66, cut to
    // 793 by 1122 pixels.
    return std::trunc(dotsPerMetre * MetresPerInch * centimetres * InchesPerCentimetre);
}

} // namespace

// The combo box is filled in this order and OnPaperChange uses its index here, so the rows must
// keep their places. A4 must stay first, because OnInitDialog selects entry 0 and writes 21.0 and
// 29.7 itself. Sizes are texts since they go into the edits as they stand.
const COutputImageDlg::Paper COutputImageDlg::Papers[28] = {
    {"A4", "21.0", "29.7"},
    {"Letter", "21.59", "27.94"},
    {"Legal", "21.59", "35.56"},
    {"Executive", "18.41", "26.67"},
    {"A5", "14.8", "21.0"},
    {"A6", "10.5", "14.8"},
    {"JIS", "18.2", "25.7"},
    {"B5", "17.6", "25"},
    {"B6", "12.49", "17.6"},
    {"Com-10", "10.48", "24.13"},
    {"DL", "11", "22"},
    {"C5", "16.2", "22.9"},
    {"Monarch", "9.8", "19.05"},
    {"Organizer J", "6.98", "12.69"},
    {"Organizer K", "9.52", "17.14"},
    {"Organizer L", "13.96", "21.58"},
    {"Organizer M", "21.58", "27.93"},
    {"3 x 5", "7.61", "12.69"},
    {"A4 Long", "21", "40.49"},
    {"Folio", "21.59", "33.02"},
    {"DL 长边", "21.99", "10.99"},
    {"A3", "29.7", "42"},
    {"JIS B4", "25.69", "36.39"},
    {"Ledger", "27.94", "43.17"},
    {"16 开(18.4 x 26 厘米)", "18.4", "26"},
    {"32 开(13 x 18.4 厘米)", "13", "18.4"},
    {"大 32 开(14 x 20.3 厘米)", "14", "20.3"},
    {nullptr, "0.0", "0.0"},
};

COutputImageDlg::COutputImageDlg(bool open, const QString &defaultExtension, const QString &fileName,
                                 unsigned flags, const QString &filter, QWidget *parent)
    : CPanelFileDialog(open, defaultExtension, fileName, parent), m_nFlags(flags)
{
    setNameFilters(NameFiltersOf(filter));
    setWindowTitle(QStringLiteral("预览^_^导出"));
    AddPanel(MakePanel());
    // activated reports only choices made by the user, so setting the index in OnInitDialog does
    // not call the handlers.
    connect(combo(PaperCombo), &QComboBox::activated, this, &COutputImageDlg::OnPaperChange);
    connect(combo(AlignCombo), &QComboBox::activated, this, &COutputImageDlg::OnAlignChange);
    // textChanged also fires when code sets the text, which is why OnInitDialog blocks the edits
    // and OnPaperChange triggers this handler.
    connect(edit(WidthEdit), &QLineEdit::textChanged, this, &COutputImageDlg::OnSizeUpdate);
    connect(edit(HeightEdit), &QLineEdit::textChanged, this, &COutputImageDlg::OnSizeUpdate);
}

QWidget *COutputImageDlg::MakePanel()
{
    auto *panel = new QWidget(this);
    SetControlId(panel, PanelTemplateId);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(6, 0, 0, 0);
    grid->addWidget(StaticText(panel, QStringLiteral("纸张:")), 0, 0);
    grid->addWidget(NumberedControl<QComboBox>(panel, PaperCombo), 0, 1, 1, 3);
    grid->addWidget(NumberedLabel(panel, WidthLabel, QStringLiteral("宽度:")), 1, 0);
    grid->addWidget(NumberedControl<QLineEdit>(panel, WidthEdit), 1, 1, 1, 3);
    grid->addWidget(StaticText(panel, QStringLiteral("高度:")), 2, 0);
    grid->addWidget(NumberedControl<QLineEdit>(panel, HeightEdit), 2, 1, 1, 3);
    grid->addWidget(StaticText(panel, QStringLiteral("分辨率：")), 3, 0);
    grid->addWidget(NumberedControl<QLineEdit>(panel, ResolutionX), 3, 1);
    grid->addWidget(StaticText(panel, QStringLiteral("×")), 3, 2);
    grid->addWidget(NumberedControl<QLineEdit>(panel, ResolutionY), 3, 3);
    grid->addWidget(StaticText(panel, QStringLiteral("位置:")), 4, 0);
    grid->addWidget(NumberedControl<QComboBox>(panel, AlignCombo), 4, 1, 1, 3);
    // The pane paints m_output, so after Compose has replaced the image a repaint is enough to
    // show it.
    auto *preview = new PicturePane(m_output, PicturePane::Fit::CentredOnGround, panel);
    SetControlId(preview, PreviewArea);
    grid->addWidget(preview, 0, 4, 6, 1);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(5, 1);
    return panel;
}

QComboBox *COutputImageDlg::combo(int id) const
{
    return qobject_cast<QComboBox *>(FindControl(this, id));
}

QLineEdit *COutputImageDlg::edit(int id) const
{
    return qobject_cast<QLineEdit *>(FindControl(this, id));
}

bool COutputImageDlg::OnInitDialog()
{
    // With an empty path, m_source is used as it is, so a picture placed in it beforehand is kept.
    if (!m_strSourcePath.isEmpty())
        m_source = readByContent(m_strSourcePath);
    // A source that does not load is no source: nothing to lay out.
    if (m_source.isNull()) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("指定路径不存在文件"), MB_OK);
        return false;
    }
    QComboBox *papers = combo(PaperCombo);
    for (const Paper &paper : Papers)
        papers->addItem(paper.name ? QString::fromUtf8(paper.name) : AfxStrToUniCodeStr(CustomSizeText));
    QComboBox *alignments = combo(AlignCombo);
    for (const int text : AlignTexts)
        alignments->addItem(AfxStrToUniCodeStr(text));
    papers->setCurrentIndex(0);
    alignments->setCurrentIndex(0);
    // Keeps the two setText calls from running OnSizeUpdate; the one Compose below works when both
    // values are in place.
    const QSignalBlocker widthQuiet(edit(WidthEdit));
    const QSignalBlocker heightQuiet(edit(HeightEdit));
    edit(WidthEdit)->setText(QStringLiteral("21.0"));
    edit(HeightEdit)->setText(QStringLiteral("29.7"));
    Compose();
    return true;
}

void COutputImageDlg::Compose()
{
    if (m_source.isNull())
        return;
    const double width = sidePixels(m_source.dotsPerMeterX(), AfxAtoF(edit(WidthEdit)->text()));
    const double height = sidePixels(m_source.dotsPerMeterY(), AfxAtoF(edit(HeightEdit)->text()));
    // Comparisons with NaN are false, so the negated form refuses NaN as well as sides outside 1
    // to MaxOutputSide. The test has to come before the conversion to int.
    if (!(width >= 1 && height >= 1 && width <= MaxOutputSide && height <= MaxOutputSide))
        return;
    // QPainter cannot paint on an Indexed8 image, and a one-bit image holds only two colours, so
    // such sources get an ARGB32 output. Other sources keep their own format.
    const bool paintable = m_source.format() != QImage::Format_Indexed8 &&
                           m_source.format() != QImage::Format_Mono &&
                           m_source.format() != QImage::Format_MonoLSB;
    QImage output(int(width), int(height), paintable ? m_source.format() : QImage::Format_ARGB32);
    // The pixel count was derived from this resolution, so carrying it over gives the output the
    // chosen length in centimetres.
    output.setDotsPerMeterX(m_source.dotsPerMeterX());
    output.setDotsPerMeterY(m_source.dotsPerMeterY());
    // A new QImage starts with undefined pixels; the white is the paper that stays visible around
    // the picture.
    output.fill(Qt::white);
    QPainter painter(&output);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A combo box without a selection reports -1, which the bounding turns into the first
    // alignment.
    painter.drawImage(FitInsideAligned(m_source.width(), m_source.height(), 0, 0, width, height,
                                       FitAlign(qBound(0, combo(AlignCombo)->currentIndex(), 2))),
                      m_source);
    // Painting has to end before the assignment, since QImage makes a deep copy of an image that
    // still has an active painter.
    painter.end();
    m_output = output;
}

void COutputImageDlg::RefreshPreview()
{
    if (QWidget *panel = FindControl(this, PanelTemplateId))
        panel->update();
    if (QWidget *preview = FindControl(this, PreviewArea))
        preview->update();
}

void COutputImageDlg::OnPaperChange(int entry)
{
    if (entry < 0 || entry >= int(std::size(Papers)))
        return;
    // The first setText can compose the new width with the old height through OnSizeUpdate; the
    // Compose below sees both new values. The custom entry writes 0.0 twice, which OnSizeUpdate
    // ignores and Compose refuses, so the last layout stays until both sizes are typed.
    edit(WidthEdit)->setText(QLatin1String(Papers[entry].width));
    edit(HeightEdit)->setText(QLatin1String(Papers[entry].height));
    Compose();
    RefreshPreview();
}

void COutputImageDlg::OnAlignChange()
{
    Compose();
    RefreshPreview();
}

void COutputImageDlg::OnSizeUpdate(const QString &text)
{
    const double value = AfxAtoF(text);
    // A text that reads as zero, such as a 0 typed on the way to 0.5, is not yet a size, so the
    // preview is left alone.
    if (value > -0.00001 && value < 0.00001)
        return;
    Compose();
    RefreshPreview();
}

void COutputImageDlg::PrepareModal()
{
    // The result is not needed here, as the dialog runs with or without a source.
    OnInitDialog();
}
