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
    };
    steps.clear();
    for (const QString &token : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (words.contains(token)) {
            steps.append({words.value(token), QString()});
            continue;
        }
        ToolStep step = ToolStep::Own;
        QString role = token;
        if (role.startsWith(QLatin1String("[!")) && role.endsWith(QLatin1Char(']'))) {
            step = ToolStep::GatedOwnClosed;
            role = role.mid(2, role.size() - 3);
        } else if (role.startsWith(QLatin1Char('[')) && role.endsWith(QLatin1Char(']'))) {
            step = ToolStep::GatedOwn;
            role = role.mid(1, role.size() - 2);
        } else if (role.endsWith(QLatin1Char('*'))) {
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
        steps.append({step, role});
    }
    return true;
}
