#pragma once

#include "PreparedReport.h"
#include "ReportExpressions.h"

#include <QHash>
#include <QList>

class ReportData;
namespace ReportModel {
class Report;
struct Band;
struct Object;
struct Page;
} // namespace ReportModel

// Lays a report out on its first page's paper: the report title once, the page header and
// footer on every page, each master data band once per row of its data set with its header
// before it (again on each page it continues) and its group headers where their condition
// changes. Stretched memos grow to their wrapped text and bands to their lowest object; a band
// that does not fit opens a page, one taller than a page is cut; a sub-report lays out its
// page in its place.
class ReportLayout
{
public:
    ReportLayout(const ReportModel::Report &report, const ReportData &data);

    // What one layout prints at most: items on a page and in all, and bands laid out (with
    // those of sub-reports, which multiply). Past a cap the rest is left out with a warning.
    static constexpr qsizetype MaxItemsPerPage = 10000;
    static constexpr qsizetype MaxItems = 500000;
    static constexpr qsizetype MaxBandRuns = 500000;

    QList<PreparedPage> prepare();
    // Sentences for users: expressions that named nothing known, sub-reports left out because
    // they name a page being laid out, and what a cap left out.
    QStringList warnings() const;

    // The height a memo needs for its text at its width.
    static double textHeight(const ReportModel::Object &memo, const QString &text);
    // Whether a check box's value ticks it: a number other than 0, "true", "yes", "是" or "√".
    static bool isTicked(const QString &value);

private:
    // One band printed once: where, and on which rows of which data sets.
    struct Placement
    {
        const ReportModel::Band *band = nullptr;
        QHash<QString, int> rows;
        double left = 0;
        double top = 0;
        double height = 0;
        int page = 0;
        // The header a master data row prints again when a new page begins before it.
        const ReportModel::Band *header = nullptr;
    };

    void setRows(const QHash<QString, int> &rows);
    double bandHeight(const ReportModel::Band &band, const QHash<QString, int> &rows, int depth);
    double subReportHeight(const ReportModel::Page &page, const QHash<QString, int> &rows, int depth);
    // The bands of a page's body (headers, group headers, master data) as they print, each
    // with its rows, in order.
    QList<Placement> bodyRuns(const ReportModel::Page &page, const QHash<QString, int> &outer);
    void emitBand(const Placement &placement, PreparedPage &out, int depth);
    // False (with a warning) when the page is being laid out already; else it is, until the
    // caller removes it from the chain.
    bool enterPage(const ReportModel::Page &page);
    // Adds the item to the page unless a cap is reached.
    void addItem(PreparedPage &out, int page, const PreparedItem &item);
    void warnOnce(const QString &warning);

    const ReportModel::Report &m_report;
    const ReportData &m_data;
    ReportExpressions m_expressions;
    QList<const ReportModel::Page *> m_pageChain;
    QStringList m_warnings;
    qsizetype m_items = 0;
    qsizetype m_bandRuns = 0;
};
