/*
 * Adds a panel to the file dialog that previews the selected picture and lists facts about it. The
 * constructor turns the filter into name filters, builds the panel and connects the selection
 * signal. OnSelectionChange then loads the file, fills the read-only fields and replaces
 * m_preview, which the picture pane paints. A selection that cannot be shown leaves the earlier
 * picture and facts in place.
 */
#include "COpenJPGDlg.h"

#include "PictureFileFacts.h"
#include "PicturePane.h"
#include "draw/dialogs/NumberedControls.h"

#include "draw/dialogs/ControlId.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const char *const BuiltInPairs[][2] = {
    {"BMP File (*.bmp)", "*.bmp"},
    {"JPEG File (*.jpg)", "*.jpg"},
    {"All file (*.*)", "*.*"},
};

} // namespace

QString COpenJPGDlg::BuiltInFilter(int firstEntry)
{
    QString filter;
    // Entry 1 as the start gives JPEG and then all files; a negative start counts as 0, and one
    // past the end leaves only the closing zero. The zeros are appended as characters because a
    // zero inside a literal would end the text there.
    for (int i = qMax(0, firstEntry); i < int(std::size(BuiltInPairs)); ++i)
        filter += QLatin1String(BuiltInPairs[i][0]) + QChar(0) + QLatin1String(BuiltInPairs[i][1]) + QChar(0);
    return filter + QChar(0);
}

COpenJPGDlg::COpenJPGDlg(bool open, const QString &defaultExtension, const QString &fileName, unsigned flags,
                         const QString &filter, QWidget *parent)
    : CPanelFileDialog(open, defaultExtension, fileName, parent), m_nFlags(flags | PanelFlags)
{
    setNameFilters(NameFiltersOf(filter.isEmpty() ? BuiltInFilter() : filter));
    AddPanel(MakePanel());
    // The handler writes to the fields and the pane, which exist only once MakePanel has run.
    connect(this, &QFileDialog::currentChanged, this, &COpenJPGDlg::OnSelectionChange);
}

QWidget *COpenJPGDlg::MakePanel()
{
    auto *panel = new QWidget(this);
    SetControlId(panel, PanelTemplateId);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(6, 0, 0, 0);
    column->addWidget(NumberedLabel(panel, 1030, QStringLiteral("文件预览")));
    m_pictureArea = new PicturePane(m_preview, PicturePane::Fit::Stretch, panel);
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
    // Relies on MakePanel having given each FactEdit number to a line edit.
    return qobject_cast<QLineEdit *>(FindControl(this, id));
}

void COpenJPGDlg::OnSelectionChange(const QString &path)
{
    const QFileInfo file(path);
    // Folders can be selected too and are turned away here, as are paths that reach the buffer
    // length.
    if (path.size() >= PicturePathBufferLength || !file.isFile())
        return;
    const QImage picture(path);
    // Loading is the test for a picture: a file that Qt cannot decode changes nothing.
    if (picture.isNull())
        return;
    // The first size is in pixels, the second in bytes.
    const PictureFileFacts facts = DescribePictureFile(path, picture.size(), file.size());
    factEdit(UsableEdit)->setText(facts.usable);
    factEdit(TypeEdit)->setText(facts.type);
    factEdit(WidthEdit)->setText(facts.width);
    factEdit(HeightEdit)->setText(facts.height);
    factEdit(SizeEdit)->setText(facts.size);
    m_preview = picture;
    m_pictureArea->update();
}
