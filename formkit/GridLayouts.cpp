/*
 * Saves and restores column order, widths, visibility and sorting, in one file per user, form and
 * grid. DoStore() writes the file anew from the header's state. DoRestore() first lets
 * dropStaleSections() clean the file, then reads it and applies it to the header. Both build
 * section names through the same helpers, so a renamed form, grid or column no longer finds its
 * old settings.
 */
#include "GridLayouts.h"

#include "GridColumns.h"

#include <IniFile.h>

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSaveFile>
#include <QTableView>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {
const QString ColumnClass = u"Column"_s;
const QString ViewClass = u"QTableView"_s;
const QString BandMark = u"TcxGridBand"_s;

// Form SizeFrm with grid grdSizes gives "SizeFrm.grdSizes: QTableView".
QString viewSection(const QWidget *form, const QTableView *view)
{
    return form->objectName() + u'.' + view->objectName() + u": "_s + ViewClass;
}

// For the same grid, column Name gives "SizeFrm.grdSizes/Name: Column".
QString columnSection(const QWidget *form, const QTableView *view, const QString &column)
{
    return form->objectName() + u'.' + view->objectName() + u'/' + column + u": "_s + ColumnClass;
}

// QSaveFile replaces the target only on commit(), so a failed or short write leaves the previous
// file as it was.
bool saveBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Deletes the header lines of sections the view does not have; their key lines stay. Band
// sections stay whatever they name.
void dropStaleSections(const QString &path, const QString &ownSection, const QStringList &itemSections)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Closed before saveBytes() replaces the same path, which an open handle can prevent on
    // Windows.
    file.close();
    const CodePage &codePage = CodePage::system();
    const TextEncoding::Kind kind = TextEncoding::detect(bytes);
    QStringList lines = TextEncoding::decode(bytes, kind, codePage).split(u'\n');
    // Upper case on both sides makes the comparison below ignore case.
    QStringList keep{u"[MAIN]"_s, (u'[' + ownSection + u']').toUpper()};
    for (const QString &item : itemSections)
        keep.append((u'[' + item + u']').toUpper());
    // Runs backwards, so removing a line does not shift those still to be visited.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString line = lines[i];
        if (!line.contains(u'[') || line.contains(BandMark))
            continue;
        // Trimming also drops the carriage return that splitting at line feeds leaves behind.
        const QString header = line.trimmed().toUpper();
        if (keep.contains(header))
            continue;
        lines.removeAt(i);
    }
    bool complete = true;
    const QByteArray cleaned = TextEncoding::byteOrderMark(kind) +
                               TextEncoding::encode(lines.join(u'\n'), kind, codePage, &complete);
    // Text that cannot be encoded back completely is not written, and the file keeps its old
    // content.
    if (complete)
        saveBytes(path, cleaned);
}
} // namespace

GridLayouts::GridLayouts(const QString &programFolder, const QString &userCode, Messages messages)
    : programFolder_(programFolder), userCode_(userCode), messages_(std::move(messages))
{
}

QString GridLayouts::filePath(const QWidget *form, const QTableView *view) const
{
    return QDir(programFolder_)
        .filePath(u"Layout/"_s + userCode_ + u'/' + form->objectName() + view->objectName() + u".ini"_s);
}

QString GridLayouts::columnName(const QTableView *view, int logicalIndex)
{
    const QString name =
        view->model()
            ? view->model()->headerData(logicalIndex, Qt::Horizontal, GridColumns::NameRole).toString()
            : QString();
    // An unnamed column is known by its logical index, such as "Column3".
    return name.isEmpty() ? u"Column"_s + QString::number(logicalIndex) : name;
}

void GridLayouts::DoRestore(const QWidget *form, QTableView *view) const
{
    const QString path = filePath(form, view);
    // A grid without a stored layout or without a model keeps its present state.
    if (!QFile::exists(path) || !view->model())
        return;
    QHeaderView *header = view->horizontalHeader();
    const int count = header->count();
    QStringList items;
    for (int column = 0; column < count; ++column)
        items.append(columnSection(form, view, columnName(view, column)));
    dropStaleSections(path, viewSection(form, view), items);

    const IniFile file(path);
    QList<std::pair<int, int>> positions;
    for (int column = 0; column < count; ++column) {
        const QString section = items[column];
        // A column the file does not know, for instance a new one, keeps its width, visibility and
        // place.
        if (!file.sectionNames().contains(section, Qt::CaseInsensitive))
            continue;
        const int width = file.readInt(section, u"Width"_s, -1);
        // sectionSize() is 0 for a hidden column, so DoStore() writes Width=0 for it. Skipping
        // that here leaves the header's own width for when the column is shown again.
        if (width > 0)
            header->resizeSection(column, width);
        header->setSectionHidden(column, file.readInt(section, u"Visible"_s, 1) == 0);
        positions.append({file.readInt(section, u"Position"_s, header->visualIndex(column)), column});
    }
    // Moves must run from left to right, so that each one leaves the places before it settled.
    // With A, B, C stored at 2, 0, 1, B moves to 0 (B A C), then C to 1 (B C A), and A is already
    // at 2.
    std::sort(positions.begin(), positions.end());
    for (const auto &[position, column] : positions) {
        // A position beyond the grid goes to its last place: 9 becomes 3 in a grid of four
        // columns. Without columns the loop does not run, so the upper bound is never -1 here.
        const int target = std::clamp(position, 0, count - 1);
        header->moveSection(header->visualIndex(column), target);
    }
    const QString ownSection = viewSection(form, view);
    const QString sortName = file.readString(ownSection, u"SortColumn"_s);
    for (int column = 0; column < count && !sortName.isEmpty(); ++column) {
        if (columnName(view, column).compare(sortName, Qt::CaseInsensitive) == 0) {
            // Only the value 1 means descending; a missing or different number sorts ascending.
            const auto order =
                file.readInt(ownSection, u"SortOrder"_s, 0) == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
            header->setSortIndicator(column, order);
            if (view->isSortingEnabled())
                view->sortByColumn(column, order);
        }
    }
}

bool GridLayouts::DoStore(const QWidget *form, const QTableView *view) const
{
    const QString path = filePath(form, view);
    // QSaveFile does not create folders, so a user's first layout needs this step.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        messages_.error(messages_.notWritten);
        return false;
    }
    const QHeaderView *header = view->horizontalHeader();
    QStringList lines{u"[Main]"_s, u"Format=Qelvo grid layout 1"_s, u'[' + viewSection(form, view) + u']'};
    // Without a shown sort indicator no sort keys are written, and DoRestore() then leaves the
    // sorting alone.
    if (header->isSortIndicatorShown() && header->sortIndicatorSection() >= 0) {
        lines.append(u"SortColumn="_s + columnName(view, header->sortIndicatorSection()));
        // The comparison becomes 1 for descending and 0 for ascending, as DoRestore() expects.
        lines.append(u"SortOrder="_s + QString::number(header->sortIndicatorOrder() == Qt::DescendingOrder));
    }
    for (int column = 0; column < header->count(); ++column) {
        lines.append(u'[' + columnSection(form, view, columnName(view, column)) + u']');
        lines.append(u"Position="_s + QString::number(header->visualIndex(column)));
        lines.append(u"Width="_s + QString::number(header->sectionSize(column)));
        lines.append(u"Visible="_s + QString::number(!header->isSectionHidden(column)));
    }
    if (!saveBytes(path, (lines.join(u'\n') + u'\n').toUtf8())) {
        messages_.error(messages_.notWritten);
        return false;
    }
    messages_.success(messages_.stored);
    return true;
}
