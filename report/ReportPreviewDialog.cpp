/*
 * Extends Qt's print preview with an outline, a text search that marks its hit, export to PDF,
 * JPEG and Excel, and saving and reopening of prepared pages. Everything works from m_pages:
 * paintPages draws the list whenever Qt asks for it, and the exports and file commands read the
 * same list. Replacing it requires dropping the search hit, rebuilding the outline and refreshing
 * the view, as openPrepared does. Qt's inner view and window are looked up by type, and the
 * methods that use them test for null.
 */
#include "ReportPreviewDialog.h"

#include "MessageBoxPresenter.h"
#include "PreparedReportFile.h"
#include "PreparedWorkbook.h"
#include "ReportModel.h"
#include "ReportPainter.h"
#include "ReportPrompts.h"
#include "windowkit/ScreenFit.h"

#include "platform/ScreenPlaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSaveFile>
#include <QSplitter>
#include <QStandardPaths>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// The resolution of exported pictures and PDF files.
constexpr int ExportDpi = 150;
// The outline stores page numbers under this role, counted from 1 as QPrintPreviewWidget counts
// them.
constexpr int PageRole = Qt::UserRole;

QString cannotWrite(const QString &path)
{
    return QStringLiteral("无法写入文件“%1”。").arg(QDir::toNativeSeparators(path));
}

} // namespace

ReportPreviewDialog::ReportPreviewDialog(QList<PreparedPage> pages, ReportPrompts &prompts,
                                         MessageBoxPresenter &boxes, QWidget *parent,
                                         const QStringList &warnings)
    : QPrintPreviewDialog(parent), m_pages(std::move(pages)), m_prompts(prompts), m_boxes(boxes)
{
    setObjectName(QStringLiteral("ReportPreview"));
    // Must be set before addOutline(), which compares it with the window's central widget and
    // moves it into a splitter.
    m_view = findChild<QPrintPreviewWidget *>();
    connect(this, &QPrintPreviewDialog::paintRequested, this, &ReportPreviewDialog::paintPages);
    addOutline();
    addActions();
    addWarnings(warnings);
    addScreenPlaces();
    ScreenFit::CentreOnScreen(*this, QSize(1100, 760));
}

void ReportPreviewDialog::addWarnings(const QStringList &warnings)
{
    if (warnings.isEmpty() || !layout())
        return;
    constexpr int ShownWarnings = 5;
    QStringList shown = warnings.mid(0, ShownWarnings);
    // Beyond five warnings only a count follows: seven warnings show five texts and "另有2条".
    if (warnings.size() > ShownWarnings)
        shown << QStringLiteral("另有%1条").arg(warnings.size() - ShownWarnings);
    auto *label = new QLabel(QStringLiteral("警告：") + shown.join(QStringLiteral("；")), this);
    label->setObjectName(QStringLiteral("warnings"));
    label->setWordWrap(true);
    label->setContentsMargins(6, 3, 6, 3);
    label->setStyleSheet(QStringLiteral("color: #b00000"));
    layout()->addWidget(label);
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

void ReportPreviewDialog::addScreenPlaces()
{
    // The shown preview, its pages and what they hold ("preview/texts/24": items with a text,
    // "preview/pictures/1"), so that a walk sees an empty report.
    ScreenPlaces::instance().add(this, [this] {
        ScreenPlaces::Places places;
        if (!isVisible())
            return places;
        int texts = 0, pictures = 0;
        for (const PreparedPage &page : m_pages)
            for (const PreparedItem &item : page.items) {
                texts += item.kind == PreparedItem::Kind::Text && !item.text.trimmed().isEmpty() ? 1 : 0;
                pictures += item.kind == PreparedItem::Kind::Picture && !item.image.isNull() ? 1 : 0;
            }
        // Every entry reports the dialog's whole rectangle; the information lies in the names,
        // whose counts are worked out anew at each call. A hidden preview reports nothing.
        const QRect shown(mapToGlobal(QPoint()), size());
        places << std::pair{QStringLiteral("preview"), shown}
               << std::pair{QStringLiteral("preview/pages/%1").arg(m_pages.size()), shown}
               << std::pair{QStringLiteral("preview/texts/%1").arg(texts), shown}
               << std::pair{QStringLiteral("preview/pictures/%1").arg(pictures), shown};
        return places;
    });
}

void ReportPreviewDialog::addActions()
{
    // Qt's bar is full at a small screen's width: the report's commands get a row of their own.
    auto *window = findChild<QMainWindow *>();
    if (!window)
        return;
    window->addToolBarBreak();
    auto *bar = new QToolBar(QStringLiteral("报表"), window);
    bar->setObjectName(QStringLiteral("reportBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    window->addToolBar(bar);
    // The generic slot parameter accepts member functions and lambdas alike. With this as the
    // receiver, the connections end when the dialog is destroyed.
    const auto add = [&](const QString &text, const char *name, auto slot) {
        QAction *action = bar->addAction(text, this, slot);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    add(QStringLiteral("打开"), "openPrepared", &ReportPreviewDialog::openPrepared);
    add(QStringLiteral("保存"), "savePrepared", &ReportPreviewDialog::savePrepared);
    bar->addSeparator();
    add(QStringLiteral("导出 PDF"), "exportPdf", [this] { askExport(ExportKind::Pdf); });
    add(QStringLiteral("导出 JPEG"), "exportJpeg", [this] { askExport(ExportKind::Jpeg); });
    add(QStringLiteral("导出 Excel"), "exportWorkbook", [this] { askExport(ExportKind::Workbook); });
    add(QStringLiteral("快速导出"), "quickExport", &ReportPreviewDialog::quickExport);
    bar->addSeparator();
    m_findText = new QLineEdit(bar);
    m_findText->setObjectName(QStringLiteral("findText"));
    m_findText->setPlaceholderText(QStringLiteral("查找内容"));
    m_findText->setMaximumWidth(200);
    bar->addWidget(m_findText);
    QAction *find = add(QStringLiteral("查找"), "findNext", &ReportPreviewDialog::findNext);
    // Enter in the field triggers the action instead of calling findNext() itself, so both ways
    // follow one path.
    connect(m_findText, &QLineEdit::returnPressed, find, &QAction::trigger);
    // The previous hit is where the next search goes on from, so a hit for the old text must not
    // be carried over to a new one.
    connect(m_findText, &QLineEdit::textChanged, this, [this] { m_hit.reset(); });
    QAction *outline =
        add(QStringLiteral("大纲"), "showOutline", [this](bool on) { m_outline->setVisible(on); });
    // Only a checkable action passes a changing state to its slot; otherwise triggered would
    // deliver false each time and the outline would never appear. It starts unchecked, matching
    // the outline's hidden start.
    outline->setCheckable(true);
}

void ReportPreviewDialog::addOutline()
{
    m_outline = new QTreeWidget(this);
    m_outline->setObjectName(QStringLiteral("outline"));
    m_outline->setHeaderLabel(QStringLiteral("大纲"));
    m_outline->setVisible(false);
    connect(m_outline, &QTreeWidget::itemClicked, this, &ReportPreviewDialog::showOutlineItem);
    // The dialog keeps its pages as the central widget of a window of its own: the outline
    // goes beside them.
    auto *window = findChild<QMainWindow *>();
    // If Qt's dialog is built differently, its layout is left as it is and the outline stays a
    // plain child of the dialog.
    if (m_view && window && window->centralWidget() == m_view) {
        auto *split = new QSplitter(window);
        split->addWidget(m_outline);
        // The view is taken out before the splitter goes in, because setCentralWidget() deletes a
        // central widget that it replaces.
        split->addWidget(window->takeCentralWidget());
        // Index 1 is the pages, so extra width goes to them and not to the outline.
        split->setStretchFactor(1, 1);
        split->setSizes({220, 780});
        window->setCentralWidget(split);
    }
    fillOutline();
}

void ReportPreviewDialog::fillOutline()
{
    m_outline->clear();
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        auto *page = new QTreeWidgetItem(m_outline, {QStringLiteral("第 %1 页").arg(i + 1)});
        page->setData(0, PageRole, int(i) + 1);
        for (qsizetype b = 0; b < m_pages.at(i).bands.size(); ++b) {
            auto *item = new QTreeWidgetItem(page, {outlineText(m_pages, int(i), int(b))});
            item->setToolTip(0, m_pages.at(i).bands.at(b).name);
            // A band entry carries the number of its page, so clicking either level leads to the
            // same page.
            item->setData(0, PageRole, int(i) + 1);
        }
    }
    m_outline->expandAll();
}

QString ReportPreviewDialog::outlineText(const QList<PreparedPage> &pages, int page, int band)
{
    const PreparedBand &shown = pages.at(page).bands.at(band);
    // A data band's row: how many times it printed up to here, when it printed more than once.
    int before = 0, times = 0;
    // Bands are matched by name over all pages: times counts all of them, before only those up to
    // and including this one. With three rows on the first page and two on the second, the last
    // row gets before = 5 and times = 5, hence "第5行".
    for (int p = 0; p < int(pages.size()); ++p)
        for (int b = 0; b < int(pages.at(p).bands.size()); ++b)
            if (pages.at(p).bands.at(b).name == shown.name) {
                ++times;
                before += p < page || (p == page && b <= band) ? 1 : 0;
            }
    QString text = shown.caption;
    if (times > 1 && shown.caption == ReportModel::kindCaption(ReportModel::BandKind::MasterData))
        text += QStringLiteral(" 第%1行").arg(before);
    // Its first text: the first item laid out within it.
    constexpr int LongestText = 24;
    for (const PreparedItem &item : pages.at(page).items) {
        const QString line = item.text.simplified();
        // Half a unit of tolerance accepts an item that starts slightly above its band, while the
        // lower edge is exclusive so that the next band's first item is not taken. A band at 40
        // with height 10 accepts tops from 39.5 up to, but not including, 50.
        if (item.kind == PreparedItem::Kind::Text && !line.isEmpty() && item.rect.top() >= shown.top - 0.5 &&
            item.rect.top() < shown.top + shown.height) {
            text += QStringLiteral("：") + (line.size() > LongestText ? line.left(LongestText) + u'…' : line);
            break;
        }
    }
    return text;
}

// Expects a page number counted from 1.
void ReportPreviewDialog::showPage(int page)
{
    if (!m_view)
        return;
    m_view->setCurrentPage(page);
    // The page box and the navigation buttons follow the shown page.
    emit m_view->previewChanged();
}

void ReportPreviewDialog::showOutlineItem(QTreeWidgetItem *item)
{
    if (item)
        showPage(item->data(0, PageRole).toInt());
}

int ReportPreviewDialog::currentPage() const
{
    return m_view ? m_view->currentPage() : 1;
}

void ReportPreviewDialog::paintPages(QPrinter *printer)
{
    ReportPainter::Mark mark;
    // The hit holds indexes into m_pages, counted from 0, and at() needs them to be valid. That is
    // why m_hit has to be reset whenever the page list is replaced.
    if (m_hit) {
        mark.page = m_hit->page;
        mark.rect = m_pages.at(m_hit->page).items.at(m_hit->item).rect;
    }
    ReportPainter::render(*printer, m_pages, mark);
}

bool ReportPreviewDialog::exportPdf(const QList<PreparedPage> &pages, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(ExportDpi);
    // No mark is passed on, so a current search hit stays out of the exported file.
    return ReportPainter::render(writer, pages);
}

QStringList ReportPreviewDialog::exportJpeg(const QList<PreparedPage> &pages, const QString &path)
{
    const QFileInfo target(path);
    QStringList written;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const PreparedPage &page = pages.at(i);
        // A single page keeps the chosen path. Several pages are numbered from 1: "report.jpg"
        // with three pages becomes "report_1.jpg" to "report_3.jpg" in the same folder.
        const QString file = pages.size() == 1
                                 ? path
                                 : target.dir().filePath(
                                       QStringLiteral("%1_%2.jpg").arg(target.completeBaseName()).arg(i + 1));
        // Page sizes are in millimetres and an inch has 25.4 of them, giving about 5.9 dots per
        // millimetre. A page of 210 by 297 becomes 1240 by 1754 pixels.
        const double dotsPerMm = ExportDpi / 25.4;
        QImage picture(qRound(page.paperWidth * dotsPerMm), qRound(page.paperHeight * dotsPerMm),
                       QImage::Format_RGB32);
        // A new QImage has undefined contents, so the paper colour has to be filled in first.
        picture.fill(Qt::white);
        {
            // The inner block ends the painter before the picture is saved.
            QPainter painter(&picture);
            ReportPainter::paintPage(painter, page, ExportDpi);
        }
        // An empty list signals failure to the caller; pages written before the failing one stay
        // on disk.
        if (!picture.save(file, "JPG"))
            return {};
        written << file;
    }
    return written;
}

// The error pointer must not be null. The workbook writer receives it directly, so that case
// returns at once; the other two report only success or failure and get the general message below.
bool ReportPreviewDialog::exportTo(ExportKind kind, const QString &path, QString *error)
{
    bool written = false;
    switch (kind) {
    case ExportKind::Pdf:
        written = exportPdf(m_pages, path);
        break;
    case ExportKind::Jpeg:
        // A report without pages writes no file and therefore counts as a failure here too.
        written = !exportJpeg(m_pages, path).isEmpty();
        break;
    case ExportKind::Workbook:
        return PreparedWorkbook::write(m_pages, path, error);
    }
    if (!written)
        *error = cannotWrite(path);
    return written;
}

void ReportPreviewDialog::askExport(ExportKind kind)
{
    // Indexed by the numeric value of the kind, so the rows must stand in the order of ExportKind.
    // The suffixes in quickExport() depend on the same order.
    static const struct
    {
        const char *name;
        const char *filter;
    } choices[] = {
        {"report.pdf", "PDF (*.pdf)"}, {"report.jpg", "JPEG (*.jpg)"}, {"report.xlsx", "Excel (*.xlsx)"}};
    const auto &choice = choices[int(kind)];
    const QString path =
        m_prompts.saveFile(this, QString::fromUtf8(choice.name), QString::fromUtf8(choice.filter));
    if (path.isEmpty())
        return;
    QString error;
    if (!exportTo(kind, path, &error)) {
        refuse(error);
        return;
    }
    // Remembered only after a successful export; quickExport() repeats this kind in the same
    // folder.
    m_lastKind = kind;
    m_lastExport = path;
}

void ReportPreviewDialog::quickExport()
{
    static const char *const suffixes[] = {"pdf", "jpg", "xlsx"};
    const QString suffix = QLatin1String(suffixes[int(m_lastKind)]);
    QString folder = QFileInfo(m_lastExport).absolutePath();
    // Before the first successful export there is no folder to repeat, so the user's documents
    // folder is used.
    if (m_lastExport.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString stem = windowTitle().isEmpty() ? QStringLiteral("report") : windowTitle();
    QString path = QDir(folder).filePath(QStringLiteral("%1.%2").arg(stem, suffix));
    // Counts up from 2 until the path is free: if "Order.pdf" and "Order (2).pdf" exist, the path
    // becomes "Order (3).pdf".
    for (int copy = 2; QFileInfo::exists(path); ++copy)
        path = QDir(folder).filePath(QStringLiteral("%1 (%2).%3").arg(stem).arg(copy).arg(suffix));
    QString error;
    if (!exportTo(m_lastKind, path, &error)) {
        refuse(error);
        return;
    }
    m_lastExport = path;
    m_boxes.showBox(MessageBoxPresenter::BoxKind::Information,
                    QStringLiteral("已导出到“%1”。").arg(QDir::toNativeSeparators(path)));
}

void ReportPreviewDialog::findNext()
{
    const QString text = m_findText->text();
    if (text.isEmpty())
        return;
    // Handing in the previous hit lets repeated calls move on through the pages. An empty result
    // replaces it, so the refresh below also removes the old mark.
    m_hit = PreparedSearch::findNext(m_pages, text, m_hit);
    // The hit is marked on its page; no hit leaves no mark.
    if (m_view)
        m_view->updatePreview();
    if (!m_hit) {
        m_boxes.showBox(MessageBoxPresenter::BoxKind::Information, QStringLiteral("找不到“%1”。").arg(text));
        return;
    }
    // The hit counts pages from 0, the view from 1: a hit on page index 2 shows page 3.
    showPage(m_hit->page + 1);
}

void ReportPreviewDialog::savePrepared()
{
    const QString path =
        m_prompts.saveFile(this, QStringLiteral("report.qrp"), QStringLiteral("已准备的报表 (*.qrp)"));
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // save leaves an existing file as it was. The || chain stops at the first step that fails, and
    // one message covers all three.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(PreparedReportFile::write(m_pages)) < 0 ||
        !file.commit())
        refuse(cannotWrite(path));
}

void ReportPreviewDialog::openPrepared()
{
    const QString path = m_prompts.openFile(this, QString(), QStringLiteral("已准备的报表 (*.qrp)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(QStringLiteral("无法打开文件“%1”。").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // The size is tested before readAll(), so an oversized file is refused without being loaded
    // into memory.
    if (file.size() > PreparedReportFile::MaxFileBytes) {
        refuse(
            QStringLiteral("报表文件太大（超过 %1 MB）").arg(PreparedReportFile::MaxFileBytes / 1024 / 1024));
        return;
    }
    // Reading goes into a local list, so a file that can't be read leaves the shown report
    // untouched.
    QList<PreparedPage> pages;
    QString error;
    if (!PreparedReportFile::read(file.readAll(), pages, &error)) {
        refuse(QStringLiteral("“%1”：%2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    m_pages = pages;
    // The old hit points into the former pages and must go before the view repaints, because
    // paintPages would use its indexes on the new list.
    m_hit.reset();
    fillOutline();
    if (m_view)
        m_view->updatePreview();
}

void ReportPreviewDialog::refuse(const QString &text)
{
    m_boxes.showBox(MessageBoxPresenter::BoxKind::Error, text);
}

void DialogPreviewPresenter::showPreview(QWidget *parent, const QString &title,
                                         const QList<PreparedPage> &pages, const QStringList &warnings)
{
    // exec() returns only once the dialog is closed, so it can live on the stack. The dialog holds
    // a page list of its own, and opening another file in it doesn't change the caller's pages.
    ReportPreviewDialog preview(pages, m_prompts, m_boxes, parent, warnings);
    preview.setWindowTitle(title);
    preview.exec();
}
