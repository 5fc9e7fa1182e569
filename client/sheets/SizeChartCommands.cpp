/*
 * Changes size-chart lines in place, each a map of field names to values, and leaves the
 * arithmetic to SizeGrading with the settings from ChartGrading. GradeLine builds on
 * FollowIncrements, and CopyDown applies one of the two to each line it reaches;
 * AppendTemplateLine adds a bare line and lets TakeTemplate fill it.
 */
#include "SizeChartCommands.h"

#include "InchFraction.h"
#include "SizeGrading.h"

#include <QItemSelectionModel>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace SizeChartCommands {

void FollowIncrements(QVariantMap &line, const ChartGrading &grading)
{
    SizeGrading::ApplyIncrements(line, grading.sizeCount, grading.base, grading.incrementTab, grading.inch);
}

void GradeLine(QVariantMap &line, const QString &step, const ChartGrading &grading)
{
    // The first pass takes in pending edits before the step is applied; the second brings the
    // increments in line with the graded values and is skipped when the step was not applied.
    FollowIncrements(line, grading);
    if (SizeGrading::ApplyGradingStep(line, step, grading.sizeCount, grading.base, grading.incrementTab,
                                      grading.inch))
        FollowIncrements(line, grading);
}

QList<int> ChosenLines(const QTableView &view, const QList<QVariantMap> &lines)
{
    // selectedIndexes() lists cells, so a row with three selected cells turns up three times and
    // is taken once.
    QList<int> rows;
    if (view.selectionModel())
        for (const QModelIndex &index : view.selectionModel()->selectedIndexes())
            if (!rows.contains(index.row()))
                rows << index.row();
    // An invalid current index gives row -1, which leaves the list empty.
    const int current = view.currentIndex().row();
    if (rows.isEmpty() && current >= 0)
        rows << current;
    QList<int> keyed;
    for (int row : std::as_const(rows))
        if (row >= 0 && row < lines.size() && !lines.at(row).value(u"MID"_s).toString().isEmpty())
            keyed << row;
    return keyed;
}

void CopyDown(QList<QVariantMap> &lines, int from, const QString &field, const ChartGrading &grading)
{
    if (from < 0 || from >= lines.size())
        return;
    const QString copied = lines.at(from).value(field).toString();
    const bool step = field == u"cGrading"_s;
    // Starts at the source line itself, so that line is graded or cleared too.
    for (int row = from; row < lines.size(); ++row) {
        lines[row].insert(field, copied);
        if (step) {
            GradeLine(lines[row], DecimalTextToFraction(copied, grading.inch), grading);
        } else {
            lines[row].insert(u"cGrading"_s, QString());
            FollowIncrements(lines[row], grading);
        }
    }
}

void AppendTemplateLine(QList<QVariantMap> &lines, const std::function<QVariant(const QString &)> &value,
                        const QString &newKey)
{
    // The size is read before the append: after four lines the new one gets number 5.
    lines.append({{u"MID"_s, newKey}, {u"iSerialNo"_s, int(lines.size()) + 1}});
    TakeTemplate(lines.last(), value);
}

void TakeTemplate(QVariantMap &line, const std::function<QVariant(const QString &)> &value)
{
    line.insert(u"cSizeType"_s, value(u"cNumber"_s));
    for (const QString &field :
         {u"cType"_s, u"cDesc"_s, u"cPositionCN"_s, u"cPositionEN"_s, u"cTolerance"_s, u"cUnit"_s})
        line.insert(field, value(field));
    line.insert(u"cFb"_s, value(u"cKsize"_s));
}

} // namespace SizeChartCommands
