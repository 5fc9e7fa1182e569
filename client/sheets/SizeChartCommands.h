#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class QTableView;

// What grading a size chart needs: its number of sizes, the base position, whether the
// increments are the edited values (the increment tab) and whether texts are inch fractions.
struct ChartGrading
{
    int sizeCount = 0;
    int base = 1;
    bool incrementTab = false;
    bool inch = false;
};

// The commands the size-chart tab and the size-chart window share on their lines.
namespace SizeChartCommands {
// The increments (or, on the increment tab, the values) follow the line's edits.
void FollowIncrements(QVariantMap &line, const ChartGrading &grading);
// The line graded by the step from its base value; unchanged when the step does not read.
void GradeLine(QVariantMap &line, const QString &step, const ChartGrading &grading);
// The lines a grading works on: the selected rows of the view, else the current line; only
// lines with a key.
QList<int> ChosenLines(const QTableView &view, const QList<QVariantMap> &lines);
// The field's value of line from copied down to the last line: a grading step grades each
// line, another value clears its step and the increments follow.
void CopyDown(QList<QVariantMap> &lines, int from, const QString &field, const ChartGrading &grading);
// A line of a size template (values by template field) appended, numbered after the others.
void AppendTemplateLine(QList<QVariantMap> &lines, const std::function<QVariant(const QString &)> &value,
                        const QString &newKey);
// The template's values written into the line.
void TakeTemplate(QVariantMap &line, const std::function<QVariant(const QString &)> &value);
} // namespace SizeChartCommands
