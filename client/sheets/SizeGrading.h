#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The arithmetic of a size-chart line's grading: increments against the base size, the
// grading step from the base value, and the number texts they write. A line holds its
// values under the line layout's names ("1" to "50" the sizes, "cAdd1" to "cAdd50" the
// increments, "cGrading" the step). Decimal texts or, in inch mode, fraction texts.
namespace SizeGrading {

// Positions filled by a grading step at most.
constexpr int GradedPositions = 20;

// The program's float text: at most 15 significant digits, always with a point.
QString FloatToStr(double value);
// The base position (1 to count): the first size equal to the base size without regard to
// case; 1 when the base size is empty or no size matches.
int BaseSizeIndex(const QStringList &sizes, const QString &standardSize);
// The increment step when a line is posted: on the size-chart tab (incrementTab false) the
// increments follow the values; on the increment tab the values follow the increments (the
// base value itself stays). An empty base value gives increments "0".
void ApplyIncrements(QVariantMap &line, int sizeCount, int base, bool incrementTab, bool inch);
// A step or base value read by the grading grammar: inch mode takes digits, one apostrophe
// and one "/" (w'n/d, n/d, w); decimal mode digits and at most one point. False for any
// other text and for a zero denominator.
bool ReadGradingNumber(const QString &text, bool inch, double &value);
// Fills the line's values (or, on the increment tab, its increments) from the base by the
// step: position j gets base + step * (j - base position), for j up to 20 and the sizes in
// use. False, the line unchanged, when the step or base is empty or does not read.
bool ApplyGradingStep(QVariantMap &line, const QString &step, int sizeCount, int base, bool incrementTab,
                      bool inch);

} // namespace SizeGrading
