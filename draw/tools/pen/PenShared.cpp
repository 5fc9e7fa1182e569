/*
 * Gives tools common list appending, length and label output, input bar resets and numbered texts.
 * The text functions share one table, which is registered with the string resources the first time
 * a text or message box is requested. The remaining functions keep no state and work on the host,
 * layer or painter passed in.
 */
#include "PenShared.h"

#include "CQoViewHost.h"
#include "CZqToolObject.h"

#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/CZqMeasure.h"
#include "libs/sqldb/AfxTexts.h"
#include "libs/sqldb/StringResources.h"

#include <QHash>
#include <QPainter>

#include <cmath>

namespace {

const QHash<int, QString> &PenTextTable()
{
    static const QHash<int, QString> table = {
        {61465, QStringLiteral("角度")},
        {61466, QStringLiteral("三边长度不匹配")},
        {61467, QStringLiteral("不为曲线")},
        {61471, QStringLiteral("禁止对净边进行倒角处理!")},
    };
    return table;
}

void RegisterPenTexts()
{
    // The initialiser of a local static runs once, so repeated calls add the table a single time.
    static const bool registered = [] {
        StringResources::instance().addLibraryTable(PenTextTable());
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

void AppendElementInfos(ZqList<QOELEMENTINFO> &dest, const ZqList<QOELEMENTINFO> &src)
{
    for (const QOELEMENTINFO &info : src)
        dest.append(info);
}

void AppendCurveRecords(ZqList<BoundaryCurveRecord> &dest, const ZqList<BoundaryCurveRecord> &src)
{
    for (const BoundaryCurveRecord &record : src)
        dest.append(record);
}

QString PenLengthText(const CQoViewHost &host, double length)
{
    return CZqMeasure::lenunit(host.LengthUnit(), 0, length, 1);
}

void DrawPenLabel(QPainter *painter, const CZqLayer *layer, const CZqPoint &at, const QString &text)
{
    // Without a layer nothing is drawn, just as when data display is off.
    if (layer && layer->GetShowData())
        CZqToolObject::DrawLabelAt(painter, at, text);
}

void ResetInputBarFields(const CQoViewHost &host, std::initializer_list<int> fields)
{
    CZhiNengInPutDlg *bar = host.InputBar();
    if (!bar)
        return;
    // Reads the bar's current entries into its members first, so fields not being reset keep their
    // text when the members are written back below.
    bar->UpdateData(true);
    QString *texts[] = {&bar->m_strField0, &bar->m_strField1, &bar->m_strField2, &bar->m_strField3};
    for (int field : fields)
        if (field >= 0 && field < 4)
            *texts[field] = QStringLiteral("0");
    bar->UpdateData(false);
}

QString PenText(int id)
{
    // Must come before the lookup, which could not find the pen's own numbers until the table is
    // registered.
    RegisterPenTexts();
    return AfxStrToUniCodeStr(id);
}

int PenMessageBox(int id)
{
    RegisterPenTexts();
    return AfxSourcerMessageBox(id, 0, 0);
}
