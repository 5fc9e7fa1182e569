#include "CommandStates.h"

#include <QAction>

using namespace Qt::Literals::StringLiterals;

namespace CommandStates {

namespace {
ItemState shown(bool on)
{
    return {on, std::nullopt, std::nullopt};
}
ItemState enabled(bool on)
{
    return {std::nullopt, on, std::nullopt};
}
bool has(quint32 rights, Right right)
{
    return (rights & right) != 0;
}
} // namespace

void ApplyTo(QObject *owner, const States &states)
{
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        auto *action = owner->findChild<QAction *>(it.key());
        if (!action)
            continue;
        if (it->visible)
            action->setVisible(*it->visible);
        if (it->enabled)
            action->setEnabled(*it->enabled);
        if (it->caption) {
            action->setText(*it->caption);
            action->setToolTip(*it->caption);
        }
    }
}

States fileMenu(const std::optional<FileRow> &row, bool syncLights)
{
    if (!row)
        return {};
    return {{u"N_IgnoreRedState"_s, shown(row->cSynchState == u"R"_s && syncLights)},
            {u"N_Output"_s, shown(row->cFileExt.compare(u".prj"_s, Qt::CaseInsensitive) == 0)}};
}

States sheetMenu(const std::optional<SheetRow> &row, const SheetMenuContext &context)
{
    const bool hasRow = row.has_value();
    const SheetRow values = row.value_or(SheetRow{});
    States states;
    states[u"N_ModifyMaker"_s] = shown(hasRow && has(context.rights, SheetOwner));
    states[u"N32"_s] = shown(values.cSynchState == u"R"_s && context.syncLights);
    const QString order = values.cPTAuditMan.isEmpty() ? u"样板排期"_s : u"取消样板排期"_s;
    states[u"N_TemplateOrder"_s] = {hasRow && has(context.rights, SheetLock), std::nullopt, order};
    ItemState notice{values.cPTAuditMan.isEmpty(), hasRow, std::nullopt};
    if (values.cPTAuditMan.isEmpty())
        notice.caption = values.cTempleteMan.isEmpty() ? context.scheduleNotice : context.cancelNotice;
    states[u"N68"_s] = notice;
    states[u"N10"_s] = enabled(hasRow && context.patternButtonEnabled);
    states[u"N_SearchSameStyleTemplate"_s] = shown(hasRow && context.typePageActive);
    return states;
}

States patternGridMenu(bool hasRow, bool patternCopied)
{
    return {{u"N79"_s, enabled(hasRow)}, {u"N123"_s, enabled(hasRow)}, {u"N124"_s, enabled(patternCopied)}};
}

States productPictureMenu(bool hasThumbnail)
{
    return {{u"N50"_s, enabled(hasThumbnail)}};
}

States stylePictureMenu(bool hasSheet, bool hasProductPicture)
{
    return {{u"N_AddProductPic"_s, enabled(hasSheet)}, {u"N107"_s, enabled(hasProductPicture)}};
}

States sheetPartsMenu(bool onAccompanyGrid, bool hasAccompanyRow)
{
    ItemState view = shown(onAccompanyGrid);
    if (onAccompanyGrid)
        view.enabled = hasAccompanyRow;
    return {{u"N_ViewAccompany"_s, view}};
}

States sheetPictureMenu(quint32 rights, bool hasSheet, bool sheetCopied, bool onLayout, bool onPictureView)
{
    const bool mayAdd = has(rights, NewSheet);
    return {{u"N119"_s, enabled(mayAdd && hasSheet)},
            {u"N120"_s, enabled(mayAdd && sheetCopied)},
            {u"N_LayOut"_s, shown(onLayout)},
            {u"N20"_s, shown(onPictureView)}};
}

States categoryMenu(bool isGovernor)
{
    return {{u"N33"_s, enabled(isGovernor)}, {u"N59"_s, enabled(isGovernor)}};
}

States fourGridBarMenu(const QList<BarItem> &items, bool sheetPageActive,
                       const QMap<QString, bool> &barButtonsEnabled)
{
    States states;
    for (const BarItem &item : items) {
        if (item.tag != 888) {
            states[item.name] = enabled(sheetPageActive);
            continue;
        }
        const auto button = barButtonsEnabled.constFind(item.hint);
        if (button != barButtonsEnabled.constEnd())
            states[item.name] = enabled(sheetPageActive && *button);
    }
    return states;
}

States stateMenu(int function, quint32 rights)
{
    States states;
    states[u"dxBarBtn_ReName"_s] = shown(function == 1);
    const bool samples = function == 1 || function == 2;
    const bool mayConfirm = function == 1 ? has(rights, FileSample) : has(rights, SheetSample);
    for (const QString &name :
         {u"dxBarLargeButton1"_s, u"dxBarLargeButton2"_s, u"dxBarLargeButton3"_s, u"dxBarLargeButton4"_s}) {
        ItemState state = shown(samples);
        if (samples)
            state.enabled = mayConfirm;
        states[name] = state;
    }
    return states;
}

const QStringList &functionSettingButtons()
{
    static const QStringList names{
        u"dxBarBtn_SetMsgCenter"_s, u"dxBarBtn_SeColVis"_s,        u"dxBarBtn_SetStyle"_s,
        u"dxBarBtn_SetColorSize"_s, u"dxBarBtn_SetSizeTemplate"_s, u"dxBarBtn_SetMat"_s,
        u"dxBarBtn_SetFileSort"_s,  u"dxBarBtn_SetBasicUnit"_s,    u"dxBarBtn_SetCustInfo"_s,
    };
    return names;
}

States functionSettingsMenu(int function, quint32 rights)
{
    QStringList visible;
    switch (function) {
    case 0:
        visible << u"dxBarBtn_SetMsgCenter"_s;
        break;
    case 1:
        visible << u"dxBarBtn_SeColVis"_s;
        if (has(rights, FileSettings))
            visible << u"dxBarBtn_SetFileSort"_s << u"dxBarBtn_SetStyle"_s;
        break;
    case 2:
        visible << u"dxBarBtn_SeColVis"_s;
        if (has(rights, SheetSettings))
            visible << u"dxBarBtn_SetCustInfo"_s << u"dxBarBtn_SetColorSize"_s << u"dxBarBtn_SetMat"_s
                    << u"dxBarBtn_SetBasicUnit"_s << u"dxBarBtn_SetSizeTemplate"_s << u"dxBarBtn_SetStyle"_s
                    << u"dxBarBtn_SetFileSort"_s;
        break;
    case 3:
        if (has(rights, FileSettings) || has(rights, SheetSettings))
            visible << u"dxBarBtn_SetStyle"_s;
        break;
    default:
        break;
    }
    States states;
    for (const QString &name : functionSettingButtons())
        states[name] = shown(visible.contains(name));
    return states;
}

AuditButton auditButton(bool locked)
{
    return locked ? AuditButton{87, 11} : AuditButton{86, 10};
}

TaskCount taskCount(const QString &hint, int openTasks)
{
    if (openTasks > 0)
        return {hint + u'(' + QString::number(openTasks) + u')', true, 13};
    return {hint, false, 2};
}

int messageImage(int unreadToday)
{
    return unreadToday > 0 ? 18 : 0;
}

} // namespace CommandStates
