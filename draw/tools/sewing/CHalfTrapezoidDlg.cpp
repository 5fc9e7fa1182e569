/*
 * Keeps the measures of a pocket outline in step with the dialog's boxes as they are edited. Each
 * slot takes the same path: ReadTexts copies the boxes, Length converts a text in the engine's
 * unit and halves it if asked, the result goes into the engine, and Changed rebuilds the outline
 * and redraws. The half boxes for top and bottom mirror each other, while the one for the height
 * stands alone. Without an engine the texts are still read, but no measure is stored.
 */
#include "CHalfTrapezoidDlg.h"

#include "CZqZhNTixingTool.h"
#include "SewingDialogLayout.h"

#include "kernel/CZqMeasure.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QLineEdit *PocketEdit(QWidget *parent, int id, int x, int y)
{
    return PlaceSewingControl(id, SewingDialogRect(x, y, 40, 12), new QLineEdit(parent));
}

// The three half boxes share this size and caption and differ in number and place.
QCheckBox *PocketHalfBox(QWidget *parent, int id, int x, int y)
{
    return PlaceSewingControl(id, SewingDialogRect(x, y, 26, 10),
                              new QCheckBox(QStringLiteral("1/2"), parent));
}

void PocketLabel(QWidget *parent, int id, const char *text, int y)
{
    PlaceSewingControl(id, SewingDialogRect(5, y, 28, 8), new QLabel(QString::fromUtf8(text), parent));
}

} // namespace

CHalfTrapezoidDlg::CHalfTrapezoidDlg(CZqZhNTixingTool *pocketEngine, QWidget *toolView)
    : CBCGPBaseLanguageDlg(TemplateId, toolView), engine(pocketEngine), view(toolView),
      upperRadiusEdit(PocketEdit(this, 1047, 38, 53)), lowerRadiusEdit(PocketEdit(this, 1048, 38, 69)),
      topEdit(PocketEdit(this, 1373, 38, 5)), heightEdit(PocketEdit(this, 1056, 38, 37)),
      bottomEdit(PocketEdit(this, 1374, 38, 21)), topHalfCheck(PocketHalfBox(this, 1375, 80, 6)),
      heightHalfCheck(PocketHalfBox(this, 1377, 80, 39)), bottomHalfCheck(PocketHalfBox(this, 1376, 80, 22))
{
    setWindowTitle(QStringLiteral("半梯形"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    setFont(font);
    // Top and bottom both start from the engine's width. The unit is fetched once here and used
    // for each later conversion, so a change of the engine's unit while the dialog is open would
    // not reach Length.
    if (engine) {
        bottomText = engine->m_strWidth;
        topText = engine->m_strWidth;
        heightText = engine->m_strHeight;
        unit = engine->LengthUnit();
    }
    PocketLabel(this, 1030, "上底：", 6);
    PocketLabel(this, 1031, "下底：", 23);
    PocketLabel(this, 1155, "高：", 40);
    PocketLabel(this, 1399, "上半径：", 55);
    PocketLabel(this, 1400, "下半径：", 72);
    auto *ok =
        PlaceSewingControl(1, SewingDialogRect(7, 89, 34, 14), new QPushButton(QStringLiteral("确定"), this));
    auto *cancel = PlaceSewingControl(2, SewingDialogRect(65, 89, 34, 14),
                                      new QPushButton(QStringLiteral("取消"), this));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CHalfTrapezoidDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &CHalfTrapezoidDlg::reject);
    setFixedSize(SewingDialogRect(0, 0, 107, 107).size());
}

int CHalfTrapezoidDlg::Run()
{
    // With a runner installed the dialog is created without a modal loop, and the runner's number
    // is returned in place of the closing button's.
    if (ClassRunner<CHalfTrapezoidDlg>::Get()) {
        Create();
        return ClassRunner<CHalfTrapezoidDlg>::Get()(*this);
    }
    return DoModal();
}

bool CHalfTrapezoidDlg::OnInitDialog()
{
    CBCGPBaseLanguageDlg::OnInitDialog();
    // The texts must go in before the connections below. Otherwise filling the top box would call
    // OnTopChanged, whose ReadTexts would copy the still empty bottom box over bottomText before
    // the next line could show it.
    topEdit->setText(topText);
    bottomEdit->setText(bottomText);
    heightEdit->setText(heightText);
    upperRadiusEdit->setText(upperRadiusText);
    lowerRadiusEdit->setText(lowerRadiusText);
    // Connected to clicked, not toggled: setChecked does not emit clicked, so the top and bottom
    // slots can tick each other's box without calling each other.
    connect(bottomHalfCheck, &QCheckBox::clicked, this, &CHalfTrapezoidDlg::OnBottomHalfClicked);
    connect(heightHalfCheck, &QCheckBox::clicked, this, &CHalfTrapezoidDlg::OnHeightHalfClicked);
    connect(topHalfCheck, &QCheckBox::clicked, this, &CHalfTrapezoidDlg::OnTopHalfClicked);
    connect(lowerRadiusEdit, &QLineEdit::textChanged, this, &CHalfTrapezoidDlg::OnLowerRadiusChanged);
    connect(bottomEdit, &QLineEdit::textChanged, this, &CHalfTrapezoidDlg::OnBottomChanged);
    connect(heightEdit, &QLineEdit::textChanged, this, &CHalfTrapezoidDlg::OnHeightChanged);
    connect(topEdit, &QLineEdit::textChanged, this, &CHalfTrapezoidDlg::OnTopChanged);
    connect(upperRadiusEdit, &QLineEdit::textChanged, this, &CHalfTrapezoidDlg::OnUpperRadiusChanged);
    return true;
}

// Reads all five boxes whichever one changed, so a slot that sets two measures works from current
// texts.
void CHalfTrapezoidDlg::ReadTexts()
{
    bottomText = bottomEdit->text();
    heightText = heightEdit->text();
    topText = topEdit->text();
    lowerRadiusText = lowerRadiusEdit->text();
    upperRadiusText = upperRadiusEdit->text();
}

// The text is converted first and halved afterwards, so a text worth 80 units gives 40 when
// halved.
double CHalfTrapezoidDlg::Length(const QString &text, bool halved) const
{
    const double length = CZqMeasure::LenToPixel(unit, text);
    return halved ? length * 0.5 : length;
}

void CHalfTrapezoidDlg::Changed()
{
    // The outline is rebuilt from the new measures before the redraw; in the other order the view
    // would show the old shape.
    if (engine)
        engine->UpdateOutline();
    // The view renders the tool's outline again and shows it.
    if (engine && engine->GetView())
        engine->Refresh();
    else if (view)
        view->update();
}

// Both measures are converted anew with one flag, so top and bottom are either both halved or both
// whole after a click on either box.
void CHalfTrapezoidDlg::SetTopAndBottom(bool halved)
{
    if (engine) {
        engine->m_dBottom = Length(bottomText, halved);
        engine->m_dTop = Length(topText, halved);
    }
}

void CHalfTrapezoidDlg::OnBottomHalfClicked()
{
    ReadTexts();
    const bool halved = bottomHalfCheck->isChecked();
    SetTopAndBottom(halved);
    // The other box follows the tick, so that later typing in the top field is halved in the same
    // way.
    topHalfCheck->setChecked(halved);
    Changed();
}

void CHalfTrapezoidDlg::OnHeightHalfClicked()
{
    ReadTexts();
    // The tick is read at the moment of the click, when Qt has already switched the box to its new
    // state.
    if (engine)
        engine->m_dHeight = Length(heightText, heightHalfCheck->isChecked());
    Changed();
}

void CHalfTrapezoidDlg::OnTopHalfClicked()
{
    ReadTexts();
    const bool halved = topHalfCheck->isChecked();
    // Takes the same step as the bottom's slot: one click here changes both widths, even if just
    // one of the texts was edited before.
    SetTopAndBottom(halved);
    bottomHalfCheck->setChecked(halved);
    Changed();
}

void CHalfTrapezoidDlg::OnLowerRadiusChanged()
{
    ReadTexts();
    // The radii have no half box, so they go in at full length.
    if (engine)
        engine->m_dLowerRadius = Length(lowerRadiusText, false);
    Changed();
}

void CHalfTrapezoidDlg::OnBottomChanged()
{
    ReadTexts();
    // Typing here sets the bottom alone and leaves the top's measure as it is. The current tick
    // applies at once: with it set, a text worth 60 units stores 30.
    if (engine)
        engine->m_dBottom = Length(bottomText, bottomHalfCheck->isChecked());
    Changed();
}

void CHalfTrapezoidDlg::OnHeightChanged()
{
    ReadTexts();
    // Runs on each change of the text, so the outline follows half-typed numbers too.
    if (engine)
        engine->m_dHeight = Length(heightText, heightHalfCheck->isChecked());
    Changed();
}

void CHalfTrapezoidDlg::OnTopChanged()
{
    ReadTexts();
    // The counterpart of OnBottomChanged: the top's own text and tick decide, and the bottom is
    // not touched.
    if (engine)
        engine->m_dTop = Length(topText, topHalfCheck->isChecked());
    Changed();
}

void CHalfTrapezoidDlg::OnUpperRadiusChanged()
{
    ReadTexts();
    // Stored whole whatever the half boxes say, so halving the widths or the height does not scale
    // the corner.
    if (engine)
        engine->m_dUpperRadius = Length(upperRadiusText, false);
    Changed();
}
