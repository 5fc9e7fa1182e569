/*
 * Builds the brush controls and turns each click into an edit of the selected fill region. A click
 * first updates the kind held here or the last colours held by the context, then goes through
 * ApplyBrush, where -1 stands for a value to leave alone. The context is held by reference and
 * used by the click handlers, so it must outlive the dialog.
 */
#include "CEffectFillDlg.h"

#include "EffectDialogFrame.h"
#include "EffectFillContext.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/CColorSwatchButton.h"
#include "kernel/FillColorRegion.h"
#include "libs/sqldb/AfxTexts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

CEffectFillDlg::CEffectFillDlg(EffectFillContext &context)
    : CBCGPBaseLanguageDlg(TemplateId, nullptr), m_context(context),
      m_pCentre(new CColorSwatchButton(this, CentreSwatch)), m_pEdge(new CColorSwatchButton(this, EdgeSwatch))
{
    const QString title = AfxStrToUniCodeStr(TitleText);
    setWindowTitle(title.isEmpty() ? QStringLiteral("效果填充") : title);
    auto *grid = new QGridLayout(this);
    auto *kinds = new QButtonGroup(this);
    const char *const captions[] = {"线性画刷", "放射画刷", "钻石画刷", "喷沙画刷"};
    // The ids in KindRadios are not consecutive, so the loop index serves as the brush kind and
    // the lambda captures it. Kinds fill the grid two to a row: kind 2 lands in row 1, column 0.
    for (int kind = 0; kind < int(KindRadios.size()); ++kind) {
        QRadioButton *radio =
            Numbered(new QRadioButton(QString::fromUtf8(captions[kind]), this), KindRadios[size_t(kind)]);
        kinds->addButton(radio);
        grid->addWidget(radio, kind / 2, kind % 2);
        connect(radio, &QRadioButton::clicked, this, [this, kind] { OnKindClicked(kind); });
        m_kindRadios[size_t(kind)] = radio;
    }
    grid->addWidget(new QLabel(QStringLiteral("画刷中心色:"), this), 2, 0);
    grid->addWidget(m_pCentre, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("画刷边缘色:"), this), 3, 0);
    grid->addWidget(m_pEdge, 3, 1);
    for (CColorSwatchButton *swatch : {m_pCentre, m_pEdge}) {
        swatch->setMinimumSize(60, 24);
        connect(swatch, &CColorSwatchButton::clicked, this, [this, swatch] { OnSwatchClicked(swatch); });
    }
}

bool CEffectFillDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    const EffectBrush &last = m_context.LastColours();
    m_pCentre->SetColor(last.centre);
    m_pEdge->SetColor(last.edge);
    m_nKind = 0;
    // setChecked does not emit clicked, so this does not run OnKindClicked and writes no brush
    // kind into a region.
    m_kindRadios[0]->setChecked(true);
    // Where the picture dialogs stand, unless the tool palette is there: its cells stay free.
    EffectDialogFrame::Place(*this, m_context.MainWindowFrame());
    // ClearOf starts from pos(), so Place must have moved the window first.
    move(EffectDialogFrame::ClearOf(pos(), frameGeometry().size(), m_context.PaletteFrame(),
                                    m_context.MainWindowFrame()));
    return true;
}

EffectBrush CEffectFillDlg::Brush() const
{
    // m_nKind is -1 until OnInitDialog has run; that is given out as kind 0.
    return {std::max(m_nKind, 0), m_pCentre->GetColor(), m_pEdge->GetColor()};
}

void CEffectFillDlg::OnKindClicked(int kind)
{
    m_nKind = kind;
    ApplyBrush(kind, -1, -1);
}

void CEffectFillDlg::OnSwatchClicked(CColorSwatchButton *swatch)
{
    const std::optional<COLORREF> chosen = m_chooseColour(swatch->GetColor(), this);
    if (!chosen)
        return;
    swatch->SetColor(*chosen);
    // A reference into the context: the choice is remembered even when no region is selected and
    // ApplyBrush returns early.
    EffectBrush &last = m_context.LastColours();
    if (swatch == m_pCentre) {
        last.centre = *chosen;
        ApplyBrush(-1, int(*chosen), -1);
    } else {
        last.edge = *chosen;
        ApplyBrush(-1, -1, int(*chosen));
    }
}

void CEffectFillDlg::ApplyBrush(int kind, int centre, int edge)
{
    FillColorRegion *region = m_context.SelectedEffectRegion();
    if (!region)
        return;
    if (kind >= 0)
        region->brushMode = kind;
    if (centre >= 0)
        region->fillColor = COLORREF(centre);
    if (edge >= 0)
        region->edgeColor = edge;
    // Reset once the new values are in and before the commit, so that nothing rendered with the
    // old brush is kept.
    region->rendered.Reset();
    m_context.CommitBrushEdit();
}
