/*
 * Extends Qt's file dialog with a side panel that previews the selected picture and lists facts
 * about its file. The constructor turns the zero-separated filter text into Qt name filters, adds
 * the panel to the dialog's grid and connects the selection signal. Each selection that can be
 * read as a picture fills the numbered edits and replaces m_preview, which the picture area draws
 * by reference. DoModal and GetPathName then give the caller the result as a button code and a
 * path.
 */
#include "COpenJPGDlg.h"

#include "NumberedControls.h"
#include "PictureFileFacts.h"

#include "draw/dialogs/ControlId.h"
#include "libs/sqldb/MessageBoxTypes.h"

#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Description and pattern of each entry; the order matters, because BuiltInFilter takes its start
// as an index into this table.
const char *const BuiltInPairs[][2] = {
    {"BMP File (*.bmp)", "*.bmp"},
    {"JPEG File (*.jpg)", "*.jpg"},
    {"All file (*.*)", "*.*"},
};

// The stretched picture over the whole area.
class PictureArea : public QFrame
{
public:
    PictureArea(const QImage &picture, QWidget *parent) : QFrame(parent), m_picture(picture)
    {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setMinimumSize(180, 180);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QFrame::paintEvent(event);
        // Until a readable picture has been selected the image is null and just the sunken frame
        // is drawn.
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        // The image is scaled to the rectangle inside the frame without keeping its proportions.
        painter.drawImage(contentsRect(), m_picture);
    }

private:
    // A reference to the dialog's m_preview, so assigning a new image there and calling update()
    // is enough to change the drawing. The image passed in must outlive the painting, so a
    // temporary will not do.
    const QImage &m_picture;
};

// Qt's name filters of a zero-separated (description, pattern) list; a description that does
// not end with its pattern in brackets gets it.
QStringList NameFilters(const QString &filter)
{
    const QStringList texts = filter.split(QChar(0));
    QStringList filters;
    // Stops at the first empty description, which the closing extra zero produces, and drops a
    // last description that has no pattern. "Pictures", "*.png" becomes "Pictures (*.png)", while
    // "JPEG File (*.jpg)", "*.jpg" stays as it is.
    for (int i = 0; i + 1 < texts.size() && !texts[i].isEmpty(); i += 2) {
        const QString bracketed = QStringLiteral("(%1)").arg(texts[i + 1]);
        filters << (texts[i].endsWith(bracketed) ? texts[i] : texts[i] + QLatin1Char(' ') + bracketed);
    }
    return filters;
}

} // namespace

QString COpenJPGDlg::BuiltInFilter(int firstEntry)
{
    QString filter;
    // A negative start counts as 0; a start of 1 leaves out the BMP entry, and one past the table
    // gives a lone zero, from which NameFilters makes an empty list.
    for (int i = qMax(0, firstEntry); i < int(std::size(BuiltInPairs)); ++i)
        filter += QLatin1String(BuiltInPairs[i][0]) + QChar(0) + QLatin1String(BuiltInPairs[i][1]) + QChar(0);
    return filter + QChar(0);
}

COpenJPGDlg::COpenJPGDlg(bool open, const QString &defaultExtension, const QString &fileName, unsigned flags,
                         const QString &filter, QWidget *parent)
    : QFileDialog(parent), m_nFlags(flags | PanelFlags)
{
    // Qt's own widget dialog is needed here: the panel goes into its grid layout, which a native
    // dialog does not offer.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setDefaultSuffix(defaultExtension);
    if (!fileName.isEmpty())
        selectFile(fileName);
    setNameFilters(NameFilters(filter.isEmpty() ? BuiltInFilter() : filter));
    // Columns count from 0, so columnCount() is the first free one to the right; the panel spans
    // all the existing rows there.
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(MakePanel(), 0, grid->columnCount(), grid->rowCount(), 1);
    connect(this, &QFileDialog::currentChanged, this, &COpenJPGDlg::OnSelectionChange);
}

QWidget *COpenJPGDlg::MakePanel()
{
    auto *panel = new QWidget(this);
    SetControlId(panel, PanelTemplateId);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(6, 0, 0, 0);
    column->addWidget(NumberedLabel(panel, 1030, QStringLiteral("文件预览")));
    // Hands over the member itself, not a copy, so later selections reach the area.
    m_pictureArea = new PictureArea(m_preview, panel);
    SetControlId(m_pictureArea, PictureAreaId);
    column->addWidget(m_pictureArea, 1);
    auto *group = NumberedControl<QGroupBox>(panel, 1031);
    group->setTitle(QStringLiteral("文件信息"));
    auto *grid = new QGridLayout(group);
    const struct
    {
        int label;
        const char *text;
        int edit;
    } rows[] = {{1155, "图像类型:", TypeEdit},
                {1399, "图像宽度:", WidthEdit},
                {1400, "图像高度:", HeightEdit},
                {1401, "文件大小:", SizeEdit},
                {1402, "是否可用:", UsableEdit}};
    for (int row = 0; row < int(std::size(rows)); ++row) {
        grid->addWidget(NumberedLabel(group, rows[row].label, QString::fromUtf8(rows[row].text)), row, 0);
        auto *edit = NumberedControl<QLineEdit>(group, rows[row].edit);
        edit->setReadOnly(true);
        grid->addWidget(edit, row, 1);
    }
    column->addWidget(group);
    return panel;
}

QLineEdit *COpenJPGDlg::factEdit(int id) const
{
    return qobject_cast<QLineEdit *>(FindControl(this, id));
}

void COpenJPGDlg::OnSelectionChange(const QString &path)
{
    const QFileInfo file(path);
    // Folders, missing files and paths that reach the buffer length are ignored, and so is a file
    // Qt cannot decode below. In these cases the previous preview and its facts stay together on
    // screen.
    if (path.size() >= PicturePathBufferLength || !file.isFile())
        return;
    const QImage picture(path);
    if (picture.isNull())
        return;
    const PictureFileFacts facts = DescribePictureFile(path, picture.size(), file.size());
    factEdit(UsableEdit)->setText(facts.usable);
    factEdit(TypeEdit)->setText(facts.type);
    factEdit(WidthEdit)->setText(facts.width);
    factEdit(HeightEdit)->setText(facts.height);
    factEdit(SizeEdit)->setText(facts.size);
    // The image has to be replaced before the repaint is requested, as the area reads it only when
    // it paints.
    m_preview = picture;
    m_pictureArea->update();
}

int COpenJPGDlg::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

QString COpenJPGDlg::GetPathName() const
{
    // value(0) gives an empty string when nothing is selected, where at(0) would need a non-empty
    // list.
    return selectedFiles().value(0);
}
