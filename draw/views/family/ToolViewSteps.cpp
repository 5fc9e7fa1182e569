#include "ToolViewSteps.h"

#include <QHash>

bool ParseToolSteps(const QString &cell, const QStringList &roles, ToolStepList &steps, QString *error)
{
    static const QHash<QString, ToolStep> words = {
        {QStringLiteral("P"), ToolStep::Point},
        {QStringLiteral("S"), ToolStep::Snap},
        {QStringLiteral("In"), ToolStep::ReadInput},
        {QStringLiteral("B"), ToolStep::Base},
        {QStringLiteral("B~"), ToolStep::BaseRounded},
        {QStringLiteral("R"), ToolStep::Refresh},
        {QStringLiteral("I"), ToolStep::Invalidate},
        {QStringLiteral("Unit"), ToolStep::Unit},
        {QStringLiteral("Esc-clear"), ToolStep::EscClear},
        {QStringLiteral("Esc-prompt"), ToolStep::EscPrompt},
        {QStringLiteral("Snap-sub"), ToolStep::SnapSubstitute},
        {QStringLiteral("Toggle"), ToolStep::EffectToggle},
        {QStringLiteral("Menu"), ToolStep::ContextMenu},
        {QStringLiteral("VR*"), ToolStep::ViewRectKey},
        {QStringLiteral("Default"), ToolStep::DefaultProcessing},
        {QStringLiteral("Free"), ToolStep::FreePen},
        {QStringLiteral("Drag"), ToolStep::DragRect},
        {QStringLiteral("W"), ToolStep::Wait},
        {QStringLiteral("V"), ToolStep::ViewSteps},
        {QStringLiteral("V<"), ToolStep::ViewStepsAhead},
    };
    steps.clear();
    for (const QString &token : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString role = token;
        const ToolGate gate = StripToolGate(role);
        if (words.contains(role)) {
            steps.append({words.value(role), QString(), gate});
            continue;
        }
        ToolStep step = ToolStep::Own;
        if (role.endsWith(QLatin1Char('*'))) {
            step = ToolStep::Slot;
            role.chop(1);
        } else if (role.endsWith(QLatin1Char('0'))) {
            role.chop(1);
        }
        if (!roles.contains(role)) {
            if (error)
                *error = QStringLiteral("no step or member \"%1\" in \"%2\"").arg(token, cell);
            return false;
        }
        steps.append({step, role, gate});
    }
    return true;
}

ToolGate StripToolGate(QString &word)
{
    if (word.size() > 3 && word.startsWith(QLatin1String("[!")) && word.endsWith(QLatin1Char(']'))) {
        word = word.mid(2, word.size() - 3);
        return ToolGate::Closed;
    }
    if (word.size() > 2 && word.startsWith(QLatin1Char('[')) && word.endsWith(QLatin1Char(']'))) {
        word = word.mid(1, word.size() - 2);
        return ToolGate::Open;
    }
    return ToolGate::None;
}
