// The element reference lists of one cut piece.
#pragma once

#include "ZqList.h"
#include "ZqRecords.h"

class CArchive;

// Nothing in this class compares the lists with each other, so one element may stand in several of
// them.
class CSameCpInfo
{
public:
    using InfoList = ZqList<QOELEMENTINFO>;

    // The list getters hand out the member itself, so callers change it in place. None of them is
    // const: a const object gives access to the symmetry line only.
    InfoList &GetDaoKouInfo() { return m_daoKou; }
    InfoList &GetJbInfo() { return m_jb; }
    ZqList<StruInfoNColor> &GetInLine() { return m_inLine; }
    InfoList &GetInText() { return m_inText; }
    InfoList &GetInClose() { return m_inClose; }
    InfoList &GetKongSign() { return m_kongSign; }
    InfoList &GetDaKong() { return m_daKong; }
    InfoList &GetInPart() { return m_inPart; }
    InfoList &GetMaiWei() { return m_maiWei; }
    InfoList &GetCutCur() { return m_cutCur; }
    InfoList &GetFbWText() { return m_fbWText; }
    const QOELEMENTINFO &GetSymLineInfo() const { return m_symLine; }
    // Replaces the previous line; there is a single reference here, not a list.
    void SetSymLineInfo(const QOELEMENTINFO &info) { m_symLine = info; }

    void AddDaoKouInfo(const QOELEMENTINFO &info) { m_daoKou.Add(info); }
    void AddJbInfo(const QOELEMENTINFO &info) { m_jb.Add(info); }
    void AddInLine(const StruInfoNColor &info) { m_inLine.Add(info); }
    void AddInText(const QOELEMENTINFO &info) { m_inText.Add(info); }
    void AddInClose(const QOELEMENTINFO &info) { m_inClose.Add(info); }
    void AddKongSign(const QOELEMENTINFO &info) { m_kongSign.Add(info); }
    void AddDaKong(const QOELEMENTINFO &info) { m_daKong.Add(info); }
    void AddInPart(const QOELEMENTINFO &info) { m_inPart.Add(info); }
    void AddMaiWei(const QOELEMENTINFO &info) { m_maiWei.Add(info); }
    void AddCutCur(const QOELEMENTINFO &info) { m_cutCur.Add(info); }
    void AddFbWText(const QOELEMENTINFO &info) { m_fbWText.Add(info); }

    // Empties every list and forgets the symmetry line.
    void Clear();
    // Writes no frame or version of its own, so a change in the stored fields has to show in the
    // version of the object around it.
    void Serialize(CArchive &ar);

private:
    InfoList m_daoKou;
    InfoList m_jb;
    // Has its own item type, which is why Serialize handles it apart from the InfoList members.
    ZqList<StruInfoNColor> m_inLine;
    InfoList m_inText;
    InfoList m_inClose;
    InfoList m_kongSign;
    InfoList m_daKong;
    InfoList m_inPart;
    InfoList m_maiWei;
    InfoList m_cutCur;
    InfoList m_fbWText;
    QOELEMENTINFO m_symLine;
};
