/*
 * The working text m_workText is what gets placed, drawn and finally stored. CommitText puts it
 * into the layer, lets CommitLabel add a label record when the text is not free, enters it in the
 * piece under it and closes with one undo step. The text must be stored first, because the label
 * and the piece refer to it by id. FindTextAt, EditText and DeleteText work on texts already in
 * the layer.
 */
#include "CZqTextTool.h"
#include "draw/views/family/TextInputSettings.h"

#include "CQoBaseView.h"
#include "CQoViewHost.h"
#include "CTextInputDlg.h"
#include "CZqLineLabelView.h"
#include "CZqObjectLabelView.h"
#include "CZqSingleLabelTool.h"
#include "CZqSingleLabelView.h"

#include "LabelGeometry.h"

#include "kernel/CQoGroup.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqConstants.h"
#include "kernel/ZqLabel.h"
#include "kernel/ZqRecords.h"

void CZqTextTool::OnFirstView()
{
    Host().Settings<TextInputSettings>().textDialogFlag = 0;
    // New texts start at the program's text size.
    m_workText.SetSize(Host().TextSize());
}

int CZqTextTool::Attach(CQoBaseView *view)
{
    CZqToolObject::Attach(view);
    if (m_pLayer)
        m_pLayer->OnClsState(0);
    return 1;
}

void CZqTextTool::SetPendingStyle(const ZqLogFont &font, COLORREF colour, double spacing)
{
    m_pendingFont = font;
    m_crPending = colour;
    m_dPendingSpacing = spacing;
}

// Applies only to a multi-label with all three points set. The box is measured on the text as it
// stands, so its content and size must be set before the call.
void CZqTextTool::PlaceWorkText()
{
    if (!m_bMultiLabel || m_ptLabelPos.IsInfPt() || m_ptFirstMark.IsInfPt() || m_ptSecondMark.IsInfPt())
        return;
    const ZQRECT box = m_workText.GetExternalRect();
    // The box corners may come in either order: x values of 30 and 10 give a width of 20, as do 10
    // and 30.
    const double width = box.pt1.x < box.pt2.x ? box.pt2.x - box.pt1.x : box.pt1.x - box.pt2.x;
    const LabelGeometry::MultiLabelPlace place =
        LabelGeometry::MultiLabelPlacement(m_ptFirstMark, m_ptSecondMark, m_ptLabelPos, width);
    m_workText.SetAngle(0.0);
    m_workText.SetStartPt(place.start);
    m_workText.SetBaseCurve(place.baseline);
}

void CZqTextTool::SetParentLabel(int number)
{
    // An unknown number leaves -1, which CommitLabel takes as no owner. If candidates share a
    // number, the last one wins.
    m_nOwnerId = -1;
    for (const OwnerCandidate &candidate : m_ownerCandidates)
        if (candidate.number == number)
            m_nOwnerId = candidate.textId;
}

void CZqTextTool::CommitText()
{
    CZqLayer *layer = GetLayer();
    if (!layer)
        return;
    // A line label is stored with an empty text, while for other views an empty text means there
    // is nothing to store.
    const bool lineLabel = qobject_cast<CZqLineLabelView *>(GetView()) != nullptr;
    if (lineLabel)
        m_workText.SetText(QString());
    else if (m_workText.GetText().isEmpty())
        return;
    const int id = layer->AddText(m_workText);
    const int index = layer->GetIndex(id, ZQ_KIND_TEXT);
    if (index < 0)
        return;
    // From here on changes must go to the layer's element, not to m_workText, which was only the
    // source for it.
    CZqText &stored = layer->GetTextApt()[index];
    if (m_nLabelKind != FreeText)
        CommitLabel(stored);
    AddTextToPiece(stored, stored.GetStartPt());
    m_workText.ClearCurves();
    // A single commit at the end lets the text, its label and its piece entry be undone together.
    CommitEdit();
    Refresh();
}

// Expects a layer and a text already stored in it, since the label takes the text's id.
void CZqTextTool::CommitLabel(CZqText &text)
{
    CZqLayer &layer = *GetLayer();
    ZQLABEL label;
    label.rect.Clear();
    label.textId = text.GetID();
    // The leader is added before GetLastCurve is asked, so the label links to that leader. The
    // two-point marker has stored its curve earlier, when its label was placed.
    if (m_nLabelKind == SingleLabel) {
        if (auto *view = qobject_cast<CZqSingleLabelView *>(GetView()))
            if (auto *marker = view->MemberAs<CZqSingleLabelTool>(QStringLiteral("E"));
                marker && marker->MarkerCurve().GetPtSize() > 1)
                layer.AddCurve(marker->TakeLeader());
        if (const CZqCurve *last = GetLastCurve()) {
            label.curveId = last->GetID();
            label.curveIds = {last->GetID()};
        }
        label.texts[0] = text.GetText();
    } else if (qobject_cast<CZqLineLabelView *>(GetView())) {
        CommitLineLabel(label, text);
    } else {
        label.texts = {text.DaoGetRemark(), text.DaoGetPart(), text.DaoGetSize(), QString()};
    }
    // Line labels take no owner; CommitLineLabel has set their class flag by now.
    if (label.classFlag != ZQLABEL::LineLabel && m_nOwnerId >= 0)
        label.ownerId = m_nOwnerId;
    layer.AddLable(label);
    layer.GetLabelTable().append(ZqLabelRecord{label.textId, text.DaoGetRemark(), 0});
    ZqList<ZQLABEL> &labels = layer.GetLabelApt();
    // The list holds its own label, so the rectangle is set on the last entry rather than on the
    // local one. The extents of a single label are asked for by index, which exists only after the
    // label is added.
    const int last = labels.GetSize() - 1;
    if (m_nLabelKind == SingleLabel) {
        labels[last].rect.SetStartPt(layer.DaoGetLabeMinPt(last));
        labels[last].rect.SetEndPt(layer.DaoGetLabelMaxPt(last));
    } else if (qobject_cast<CZqObjectLabelView *>(GetView()) && text.GetBaseCurve()) {
        CZqCurve base = *text.GetBaseCurve();
        const ZQRECT box = base.GetExternalRect();
        labels[last].rect.SetStartPt(CZqPoint(box.pt1.x, box.pt1.y, 0.0));
        labels[last].rect.SetEndPt(CZqPoint(box.pt2.x, box.pt2.y, 0.0));
    }
    // The new label is already in the list and counts itself: with two earlier labels of its class
    // it gets number 3.
    int number = 0;
    for (int i = 0; i < labels.GetSize(); ++i)
        if (labels[i].classFlag == label.classFlag)
            ++number;
    text.m_nLabelNumber = number;
}

// The view is used without a check because CommitLabel calls this only for a line label view. The
// size line is added first so that GetLastCurve can find it.
void CZqTextTool::CommitLineLabel(ZQLABEL &label, CZqText &text)
{
    auto *view = qobject_cast<CZqLineLabelView *>(GetView());
    view->AddSizeLineCurve();
    if (const CZqCurve *last = GetLastCurve())
        label.curveId = last->GetID();
    label.curveIds = view->LabelCurveIds();
    label.texts = {text.DaoGetRemark(), text.DaoGetPart(), text.DaoGetSize(), QString()};
    label.classFlag = ZQLABEL::LineLabel;
    m_pLayer->OnClsState(0);
    ResetOpMode();
}

// A point outside every group leaves the text without a piece. Otherwise the text's symmetry state
// decides whether the symmetric or the plain piece lists it.
void CZqTextTool::AddTextToPiece(CZqText &text, const CZqPoint &point)
{
    CQoGroup *group = FindGroupAtPoint(point);
    if (!group)
        return;
    text.SetSameCpMark(group->GetSameCpMark());
    const QOELEMENTINFO info = GetInfoBy3Val(text.GetID(), ZQ_KIND_TEXT, 0);
    CSameCpInfo &piece = text.GetSymCPState() ? group->GetSymCpInfo() : group->GetSameCpInfo();
    piece.AddInText(info);
}

// A cheap box test comes before the finer square test, and the first hit in array order wins. The
// result points into the layer's array, so it must not be kept across changes to that array.
CZqText *CZqTextTool::FindTextAt(const CZqPoint &point)
{
    CZqLayer *layer = GetLayer();
    if (!layer)
        return nullptr;
    ZqArray<CZqText> &texts = layer->GetTextApt();
    for (int i = 0; i < texts.GetSize(); ++i) {
        CZqText &text = texts[i];
        if (text.GetIsCpProtyText())
            continue;
        const ZQRECT box = text.GetExternalRect();
        if (!(box.pt1.x < ZqConst::kNoPoint && box.pt1.y < ZqConst::kNoPoint &&
              box.pt2.x < ZqConst::kNoPoint && box.pt2.y < ZqConst::kNoPoint))
            continue;
        // The product is positive only outside the box, whatever the corner order. For x from 10
        // to 30, a point at 20 gives -10 * 10 = -100 and passes; one at 40 gives 10 * 30 = 300 and
        // is skipped. Edges count as inside.
        if ((point.x - box.pt2.x) * (point.x - box.pt1.x) > 0 ||
            (point.y - box.pt2.y) * (point.y - box.pt1.y) > 0)
            continue;
        // The square is as wide as the text size: size 8 at (20,20) covers 16 to 24 both ways.
        const double half = text.GetSize() / 2.0;
        const ZQRECT square{{point.x - half, point.y - half}, {point.x + half, point.y + half}};
        if (text.IsRectOn(square, 2))
            return &text;
    }
    return nullptr;
}

void CZqTextTool::DeleteText(CZqText *text)
{
    CZqLayer *layer = GetLayer();
    if (!layer || !text)
        return;
    // The id is read now because the pointer stops standing for this text once its array element
    // is removed. References in groups, label table and labels go first, the text last.
    const int id = text->GetID();
    ZqArray<CQoGroup> &groups = layer->GetGroupApt();
    for (int g = 0; g < groups.GetSize(); ++g) {
        for (CSameCpInfo *piece : {&groups[g].GetSameCpInfo(), &groups[g].GetSymCpInfo()}) {
            CSameCpInfo::InfoList &texts = piece->GetInText();
            // Running backwards keeps the remaining indexes valid after each removal.
            for (int i = texts.GetSize() - 1; i >= 0; --i)
                if (texts.at(i).id == id && texts.at(i).kind == ZQ_KIND_TEXT)
                    texts.RemoveAt(i);
        }
    }
    layer->GetLabelTable().removeIf([id](const ZqLabelRecord &record) { return record.textId == id; });
    ZqList<ZQLABEL> &labels = layer->GetLabelApt();
    for (int i = labels.GetSize() - 1; i >= 0; --i)
        if (labels[i].textId == id)
            labels.RemoveAt(i);
    ZqArray<CZqText> &array = layer->GetTextApt();
    const int index = array.IndexOf(text);
    if (index >= 0)
        array.RemoveAt(index);
    if (m_pEditedText == text)
        m_pEditedText = nullptr;
    CommitEdit();
    Refresh();
}

// Returns 1 when a dialog was opened and 0 when one was open already; the dialog flag is set in
// both cases. The text must not be null.
int CZqTextTool::EditText(CZqText *text)
{
    TextInputSettings &settings = Host().Settings<TextInputSettings>();
    if (CTextInputDlg::IsOpen(Host())) {
        settings.textDialogFlag = 1;
        return 0;
    }
    m_pEditedText = text;
    // The copy drawn over the text while its dialog is open stands out in red; the dialog puts
    // the text's own colour back before it stores anything.
    m_workText = *text;
    m_workText.SetColor(kEditedTextColour);
    settings.textDialogFlag = 1;
    auto *dialog = new CTextInputDlg(this, Host());
    dialog->Create();
    dialog->SetComboSel(text->GetArtEffect());
    dialog->show();
    // The pointer is set only while the dialog is built and shown, so code that runs later cannot
    // rely on it.
    m_pEditedText = nullptr;
    return 1;
}
