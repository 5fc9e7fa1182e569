/*
 * Builds a cut piece out of a group by cloning the layer elements that the group's lists refer to.
 * LoadFromGroup walks those lists in a fixed order, and AddCopy resolves each reference through
 * the layer, adjusts the clone and hands it to the piece. The layer's own elements are left as
 * they were, since line modes are set on the clones alone.
 */
#include "CZqGarmentCutDatas.h"

#include "CQoGroup.h"
#include "CZqLayer.h"
#include "ZqPaint.h"
#include "ZqTags.h"

#include <initializer_list>
#include <memory>

namespace {

constexpr quint16 kPieceVersion = 1;

enum class Mark
{
    None,
    Notch,
    PieceText
};

bool KindIn(int kind, std::initializer_list<int> kinds)
{
    for (int k : kinds) {
        if (k == kind)
            return true;
    }
    return false;
}

// Adds a copy of the element the reference names, when its kind is allowed and it exists.
void AddCopy(CZqPieceDatas &piece, CZqLayer &layer, const QOELEMENTINFO &info,
             std::initializer_list<int> kinds, Mark mark)
{
    if (!KindIn(info.kind, kinds))
        return;
    // The layer keeps ownership of the element found here; a reference that resolves to nothing
    // adds nothing.
    CZqBase *source = layer.GetElementByInfo(info);
    if (!source)
        return;
    // The unique_ptr owns the clone until release passes it to AddData.
    std::unique_ptr<CZqBase> copy(source->Clone());
    if (auto *curve = dynamic_cast<CZqCurve *>(copy.get()))
        curve->SetIsDrawStaEndpt(0);
    if (mark == Mark::Notch) {
        // A notch drawn in the stitch pen style keeps that distinction as a line mode of its own.
        copy->SetLineMode(copy->GetPenStyle() == ZqPaint::kStitchPenStyle ? ZQ_LM_PIECE_NOTCH_STITCH
                                                                          : ZQ_LM_PIECE_NOTCH,
                          1);
    } else if (mark == Mark::PieceText) {
        copy->SetLineMode(ZQ_LM_PIECE_TEXT, 1);
        if (auto *text = dynamic_cast<CZqText *>(copy.get())) {
            // A text carries its glyphs as separate curves with their own line mode, so setting
            // the text's mode alone would leave them unmarked.
            for (CZqCurve &glyph : text->GetTextAry())
                glyph.SetLineMode(ZQ_LM_PIECE_TEXT, 1);
        }
    }
    piece.AddData(copy.release());
}

void AddCopies(CZqPieceDatas &piece, CZqLayer &layer, const ZqList<QOELEMENTINFO> &list,
               std::initializer_list<int> kinds, Mark mark = Mark::None)
{
    for (const QOELEMENTINFO &info : list)
        AddCopy(piece, layer, info, kinds, mark);
}

void AddInLines(CZqPieceDatas &piece, CZqLayer &layer, const ZqList<StruInfoNColor> &list,
                std::initializer_list<int> kinds)
{
    for (const StruInfoNColor &entry : list)
        AddCopy(piece, layer, entry.info, kinds, Mark::None);
}

} // namespace

int CZqPieceDatas::LoadFromGroup(CQoGroup *group)
{
    if (!group)
        return 1;
    // Copied before the layer is checked, so a group without a layer still passes on its property
    // record.
    m_caiPian = group->GetStruCaiPian();
    if (!group->GetParentLayerPtr())
        return 1;
    CZqLayer &layer = *group->GetParentLayerPtr();
    constexpr int C = ZQ_KIND_CURVE, R = ZQ_KIND_RECT, O = ZQ_KIND_CIRCLE, T = ZQ_KIND_TEXT;

    CSameCpInfo &own = group->GetSameCpInfo();
    AddCopies(*this, layer, own.GetDaoKouInfo(), {C, R}, Mark::Notch);
    AddCopies(*this, layer, own.GetJbInfo(), {C, R});
    AddInLines(*this, layer, own.GetInLine(), {C, R, O});
    AddCopies(*this, layer, own.GetInText(), {T});
    AddCopies(*this, layer, own.GetInClose(), {C, R, O});
    AddCopies(*this, layer, own.GetKongSign(), {O});
    AddCopies(*this, layer, own.GetDaKong(), {O});

    CSameCpInfo &sym = group->GetSymCpInfo();
    const QOELEMENTINFO symLine = sym.GetSymLineInfo();
    // The partner's lists count only when a symmetry line is set, that is, when both its id and
    // kind are not negative.
    if (symLine.id >= 0 && symLine.kind >= 0) {
        AddCopy(*this, layer, symLine, {C}, Mark::None);
        AddCopies(*this, layer, sym.GetDaoKouInfo(), {C, R}, Mark::Notch);
        AddCopies(*this, layer, sym.GetJbInfo(), {C, R});
        AddInLines(*this, layer, sym.GetInLine(), {C, R});
        AddCopies(*this, layer, sym.GetInText(), {T});
        AddCopies(*this, layer, sym.GetKongSign(), {O});
        AddCopies(*this, layer, sym.GetDaKong(), {O});
        AddCopies(*this, layer, sym.GetInClose(), {C, R});
    }

    // The kind picks the mark: texts listed directly by the group become piece texts, while those
    // from the lists above keep their own line mode.
    for (const QOELEMENTINFO &info : group->GetGroupDatas())
        AddCopy(*this, layer, info, {C, R, T}, info.kind == T ? Mark::PieceText : Mark::None);
    return 1;
}

void CZqPieceDatas::Serialize(CArchive *ar, const QString &version)
{
    if (!BeginSerialize(ar, ZqTags::kPiece, kPieceVersion))
        return;
    // The part's fields come before the property record in the stored layout, so the two calls
    // must keep this order.
    SerializeFields(*ar, version);
    m_caiPian.Serialize(*ar);
    EndSerialize(ar);
}
