// CZqLayer: the drawing in an archive (a framed block of the layer's own values, then every
// array and list), read into a fresh layer first so a damaged file leaves the open drawing as
// it was.
#include "CZqLayer.h"

#include "ZqElementFactory.h"
#include "ZqSerial.h"

#include <memory>

namespace {

constexpr quint32 kLayerTag = ZqTag('Z', 'Q', 'L', 'Y');
// Version 2 appends the notch list, version 3 the topstitch list, version 4 the child-label
// records, version 5 the seam-walk record and marker.
constexpr quint16 kLayerVersion = 5;
// Smallest stored element frame (tag, version, length).
constexpr int kMinElementBytes = 10;

template <typename T> void IoElements(CArchive &ar, ZqArray<T> &array, const QString &version)
{
    if (ar.IsStoring()) {
        ar << qint32(array.GetSize());
        for (int i = 0; i < array.GetSize(); ++i)
            ZqElementFactory::Write(&ar, array.GetPtr(i), version);
        return;
    }
    array.RemoveAll();
    const int n = ar.ReadCount(kMinElementBytes);
    for (int i = 0; i < n && ar.IsOk(); ++i) {
        std::unique_ptr<CZqBase> element(ZqElementFactory::Read(&ar, version));
        if (!element)
            continue;
        if (auto *typed = dynamic_cast<T *>(element.get())) {
            element.release();
            array.Adopt(std::unique_ptr<T>(typed));
        } else {
            ar.SetBad();
        }
    }
}

void IoGroups(CArchive &ar, ZqArray<CQoGroup> &groups, const QString &version)
{
    if (ar.IsStoring()) {
        ar << qint32(groups.GetSize());
        for (int i = 0; i < groups.GetSize(); ++i)
            groups[i].Serialize(&ar, version);
        return;
    }
    groups.RemoveAll();
    const int n = ar.ReadCount(kMinElementBytes);
    for (int i = 0; i < n && ar.IsOk(); ++i) {
        auto group = std::make_unique<CQoGroup>();
        group->Serialize(&ar, version);
        groups.Adopt(std::move(group));
    }
}

template <typename T> void IoRecords(CArchive &ar, ZqList<T> &list, int minBytes)
{
    ZqSerial::IoEach(ar, list, minBytes, [&ar](T &item) { item.Serialize(ar); });
}

template <typename T> void IoVersioned(CArchive &ar, ZqList<T> &list, const QString &version)
{
    ZqSerial::IoEach(ar, list, kMinElementBytes, [&ar, &version](T &item) { item.Serialize(ar, version); });
}

} // namespace

void CZqLayer::SerializeDrawing(CArchive &ar, quint32 version)
{
    // From version 2 the lists follow outside the frame, so the archive writes them out as it
    // goes; version 1 kept them inside.
    const bool listsInFrame = ar.IsLoading() && version < 2;
    if (!IoLayerValues(ar, !listsInFrame))
        return;
    const QString kernelVersion = QString::fromLatin1(ZqConst::kKernelVersion);
    IoElements(ar, m_parts, kernelVersion);
    IoElements(ar, m_rects, kernelVersion);
    IoElements(ar, m_circles, kernelVersion);
    IoElements(ar, m_arcs, kernelVersion);
    IoElements(ar, m_ellipses, kernelVersion);
    IoElements(ar, m_curves, kernelVersion);
    IoElements(ar, m_texts, kernelVersion);
    IoTail(ar, version);
    if (listsInFrame)
        ar.EndObject();
}

bool CZqLayer::IoLayerValues(CArchive &ar, bool closeFrame)
{
    using ZqSerial::Io;
    quint16 readVersion = kLayerVersion;
    if (!ar.OpenObject(kLayerTag, kLayerVersion, &readVersion))
        return false;
    Io(ar, m_nElementCounter);
    Io(ar, m_counters.sameCpMark);
    Io(ar, m_counters.notch);
    Io(ar, m_counters.seamLink);
    Io(ar, m_counters.chamfer);
    Io(ar, m_counters.maiWei);
    Io(ar, m_counters.topstitchSerial);
    Io(ar, m_counters.leaderGroup);
    Io(ar, m_counters.tempCurves);
    Io(ar, m_strFileKey);
    Io(ar, m_strRecordKey);
    Io(ar, m_crMarkLine);
    Io(ar, m_nRegionState);
    if (closeFrame && (ar.IsStoring() || readVersion >= 2))
        ZqSerial::IoList(ar, m_daoKou, 12);
    if (closeFrame && (ar.IsStoring() || readVersion >= 3))
        ZqSerial::IoList(ar, m_topstitch, 12);
    if (closeFrame && (ar.IsStoring() || readVersion >= 4))
        IoVersioned(ar, m_childLabs, QString::fromLatin1(ZqConst::kKernelVersion));
    if (closeFrame && (ar.IsStoring() || readVersion >= 5)) {
        m_zipSewInfo.Serialize(ar);
        ZqSerial::IoList(ar, m_zsMarkPts, 24);
    }
    if (closeFrame)
        ar.EndObject();
    return true;
}

void CZqLayer::IoTail(CArchive &ar, quint32 version)
{
    const QString kernelVersion = QString::fromLatin1(ZqConst::kKernelVersion);
    IoGroups(ar, m_groups, kernelVersion);
    IoRecords(ar, m_struCp, 16);
    for (ZqList<QOELEMENTINFO> *list : ReferenceLists())
        ZqSerial::IoList(ar, *list, 12);
    ZqSerial::IoList(ar, m_paraFb, 16);
    IoRecords(ar, m_matInfo, 16);
    ZqSerial::IoList(ar, m_fjw, 16);
    ZqSerial::IoList(ar, m_fjwCopy, 16);
    ZqSerial::IoList(ar, m_fbJiao, 16);
    ZqSerial::IoList(ar, m_fbJiaoCopy, 16);
    IoVersioned(ar, m_regions, kernelVersion);
    IoVersioned(ar, m_elementRegions, kernelVersion);
    if (version < 3)
        return;
    const auto io = [&ar](auto &item) { ZqSerial::Io(ar, item); };
    ZqSerial::IoEach(ar, m_siFangFrames, 48, io);
    ZqSerial::IoEach(ar, m_siFang, 112, io);
    ZqSerial::IoEach(ar, m_siFangSides, 112, io);
    if (version < 4)
        return;
    IoVersioned(ar, m_labels, kernelVersion);
    if (version < 5)
        return;
    ZqSerial::IoList(ar, m_signPts, 40);
    if (version < 6)
        return;
    IoVersioned(ar, m_siFangRegions, kernelVersion);
    if (version < 7)
        return;
    ZqSerial::IoEach(ar, m_arrows, 24, io);
    if (version < 8)
        return;
    IoVersioned(ar, m_tempRegions, kernelVersion);
}

bool CZqLayer::LoadDrawing(CArchive &ar, quint32 version)
{
    CZqLayer fresh;
    fresh.SerializeDrawing(ar, version);
    if (!ar.IsOk())
        return false;
    TakeContents(fresh);
    return true;
}

void CZqLayer::TakeContents(CZqLayer &other)
{
    BeginBulkChange();
    m_parts.SwapContents(other.m_parts);
    m_curves.SwapContents(other.m_curves);
    m_rects.SwapContents(other.m_rects);
    m_circles.SwapContents(other.m_circles);
    m_arcs.SwapContents(other.m_arcs);
    m_ellipses.SwapContents(other.m_ellipses);
    m_texts.SwapContents(other.m_texts);
    TakeTail(other);
    TakeValues(other);
    EndBulkChange();
    // A read drawing is searched at once: the index is built here, not at the first pick.
    Search();
}

void CZqLayer::TakeValues(const CZqLayer &other)
{
    m_nRegionState = other.m_nRegionState;
    m_nElementCounter = other.m_nElementCounter;
    m_counters = other.m_counters;
    m_strFileKey = other.m_strFileKey;
    m_strRecordKey = other.m_strRecordKey;
    m_crMarkLine = other.m_crMarkLine;
    m_daoKou = other.m_daoKou;
    m_topstitch = other.m_topstitch;
    m_childLabs = other.m_childLabs;
    m_zipSewInfo = other.m_zipSewInfo;
    m_zsMarkPts = other.m_zsMarkPts;
    ClearNearPtCurInfo();
}

void CZqLayer::TakeTail(CZqLayer &other)
{
    m_groups.SwapContents(other.m_groups);
    for (int i = 0; i < m_groups.GetSize(); ++i)
        m_groups[i].AppendBind(this);
    m_struCp.swap(other.m_struCp);
    const QList<ZqList<QOELEMENTINFO> *> mine = ReferenceLists(), theirs = other.ReferenceLists();
    for (int i = 0; i < mine.size(); ++i)
        mine[i]->swap(*theirs[i]);
    m_paraFb.swap(other.m_paraFb);
    m_matInfo.swap(other.m_matInfo);
    m_fjw.swap(other.m_fjw);
    m_fjwCopy.swap(other.m_fjwCopy);
    m_fbJiao.swap(other.m_fbJiao);
    m_fbJiaoCopy.swap(other.m_fbJiaoCopy);
    m_regions.swap(other.m_regions);
    m_elementRegions.swap(other.m_elementRegions);
    m_siFangFrames.swap(other.m_siFangFrames);
    m_siFang.swap(other.m_siFang);
    m_siFangSides.swap(other.m_siFangSides);
    m_labels.swap(other.m_labels);
    m_signPts.swap(other.m_signPts);
    m_siFangRegions.swap(other.m_siFangRegions);
    m_arrows.swap(other.m_arrows);
    m_tempRegions.swap(other.m_tempRegions);
    // Blocks are found afresh from the curves now held.
    m_blocks.RemoveAll();
}
