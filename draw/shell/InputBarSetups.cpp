/*
 * Rearranges the tool input bar from a table with one row per setup number. Apply hides the slider
 * and the combo boxes, looks up the row, sets labels, fields and radio buttons, then writes preset
 * values and finally shows or hides the bar. The caller's shown flag is passed by reference and
 * changes only for rows marked Shown or Hidden.
 */
#include "InputBarSetups.h"

#include "draw/dialogs/ControlId.h"
#include "draw/views/family/CZhiNengInPutDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

// What happens to the bar as a whole. Shown also sets the flag to 1, and only Shown and Unchanged
// let Apply relabel the controls.
enum class Bar
{
    Shown,
    Hidden,         // hidden, shown flag 0
    HiddenKeepFlag, // hidden, shown flag unchanged
    Unchanged,
};

// Apart from NoPreset, each value ends in UpdateData(false), which carries the bar's strings to
// the controls.
enum Preset
{
    NoPreset,
    TransferValues, // the values into the controls
    Field1Two,      // field 1 "2"
    Fields12Two,    // fields 1 and 2 "2"
};

// Texts of the controls a setup shows; a null text leaves the control hidden.
struct Setup
{
    // A label's text decides over its input field as well: with label3 null, both 1155 and 1016
    // are hidden.
    const char *label1;
    const char *label2;
    const char *label3;
    const char *radioA;
    const char *radioB;
    Preset preset;
    Bar bar;
};

constexpr int Label1 = 1030, Field1 = 1014, Label2 = 1031, Field2 = 1015, Label3 = 1155, Field3 = 1016;
constexpr int RadioA = 1013, RadioB = 1017, RadioC = 1019, Slider = 1343;

// Returns null for a number without a setup, which makes Apply stop after its first hiding step.
// Number 17 has a row only to keep the later rows at their index.
const Setup *setupOf(int number)
{
    // Shows the bar with no label, field or radio button on it.
    static const Setup none{nullptr, nullptr, nullptr, nullptr, nullptr, NoPreset, Bar::Shown};
    // A row's position is its setup number, so rows cannot be moved or inserted between others. A
    // row added at the end needs a larger array size and a higher limit in the check below. Setup
    // 2, for example, shows three labels with their fields and no radio buttons.
    static const Setup table[26] = {
        /* 0 */ {nullptr, nullptr, nullptr, "不焊接", "焊接", NoPreset, Bar::Shown},
        /* 1 */ none,
        /* 2 */ {"尺寸", "数量", "间距", nullptr, nullptr, NoPreset, Bar::Shown},
        /* 3 */ none,
        /* 4 */ none,
        /* 5 */ {nullptr, nullptr, nullptr, "不修正", "端修正", TransferValues, Bar::Shown},
        /* 6 */ {"宽度", nullptr, nullptr, nullptr, nullptr, Field1Two, Bar::Shown},
        /* 7 */ {nullptr, nullptr, nullptr, "排列一", "排列二", TransferValues, Bar::Shown},
        /* 8 */ {"容位量", "动偏距", nullptr, "无容位", "加容位", NoPreset, Bar::Shown},
        /* 9 */ {"横比例", "纵比例", nullptr, "比例缩放", "比值缩放", NoPreset, Bar::Shown},
        /* 10 */ {nullptr, nullptr, nullptr, "整体", "局部", TransferValues, Bar::Shown},
        /* 11 */ {"长度", "宽度", "缩进", "链窗图一", "链窗图二", NoPreset, Bar::Shown},
        /* 12 */ {nullptr, nullptr, nullptr, "选择孔型", "默认孔形", NoPreset, Bar::Shown},
        /* 13 */ {nullptr, nullptr, nullptr, nullptr, nullptr, NoPreset, Bar::Hidden},
        /* 14 */ {nullptr, nullptr, nullptr, "单箭头", "双箭头", NoPreset, Bar::Shown},
        /* 15 */ {"长度", "宽度", nullptr, nullptr, nullptr, Fields12Two, Bar::Shown},
        /* 16 */ {"---", "---", nullptr, "---", "---", TransferValues, Bar::Unchanged},
        /* 17 */ none,
        /* 18 */ {"角度", nullptr, nullptr, nullptr, nullptr, NoPreset, Bar::Shown},
        /* 19 */ {"半径值", nullptr, nullptr, nullptr, nullptr, NoPreset, Bar::Shown},
        /* 20 */ {"半径1", "半径2", nullptr, nullptr, nullptr, NoPreset, Bar::Shown},
        /* 21 */ {"长度", nullptr, nullptr, nullptr, nullptr, NoPreset, Bar::Shown},
        /* 22 */ {"等分数", "长度", "角度", nullptr, nullptr, NoPreset, Bar::Shown},
        /* 23 */ {"等分数", nullptr, nullptr, "捕捉", "不捕捉", Field1Two, Bar::Shown},
        /* 24 */ {nullptr, nullptr, nullptr, nullptr, nullptr, NoPreset, Bar::HiddenKeepFlag},
        /* 25 */ {"宽度：", nullptr, nullptr, nullptr, nullptr, NoPreset, Bar::Shown},
    };
    if (number < 0 || number > 25 || number == 17)
        return nullptr;
    return &table[number];
}

// Sets the text before the control becomes visible. A fieldId of 0 means that no field belongs to
// the control, as with the radio buttons.
void showWithText(CZhiNengInPutDlg &bar, int id, const char *text, int fieldId = 0)
{
    QWidget *control = FindControl(&bar, id);
    const bool shown = text != nullptr;
    if (shown) {
        if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(QString::fromUtf8(text));
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->setText(QString::fromUtf8(text));
    }
    control->setVisible(shown);
    if (fieldId != 0)
        FindControl(&bar, fieldId)->setVisible(shown);
}

} // namespace

namespace InputBarSetups {

void Apply(CZhiNengInPutDlg &bar, int setup, int &shownFlag)
{
    FindControl(&bar, Slider)->hide();
    for (QComboBox *combo : bar.findChildren<QComboBox *>())
        combo->hide();
    const Setup *chosen = setupOf(setup);
    if (!chosen)
        return;
    // The setups that hide the bar leave its controls as they are.
    const bool relabels = chosen->bar == Bar::Shown || chosen->bar == Bar::Unchanged;
    if (relabels) {
        showWithText(bar, Label1, chosen->label1, Field1);
        showWithText(bar, Label2, chosen->label2, Field2);
        showWithText(bar, Label3, chosen->label3, Field3);
        showWithText(bar, RadioA, chosen->radioA);
        showWithText(bar, RadioB, chosen->radioB);
        FindControl(&bar, RadioC)->hide();
        // Runs after the visibility changes, so that the size fits the controls now shown.
        bar.adjustSize();
    }
    switch (chosen->preset) {
    case Field1Two:
        // Setting the string alone would not change what the user sees; UpdateData(false) carries
        // it over. Setup 6 starts its width at 2 this way.
        bar.m_strField1 = QStringLiteral("2");
        bar.UpdateData(false);
        break;
    case Fields12Two:
        bar.m_strField1 = QStringLiteral("2");
        bar.m_strField2 = QStringLiteral("2");
        bar.UpdateData(false);
        break;
    // No string is set here: the controls get the values that the bar's strings already hold.
    case TransferValues:
        bar.UpdateData(false);
        break;
    case NoPreset:
        break;
    }
    // Comes last, so that the bar appears with its labels and values in place.
    switch (chosen->bar) {
    case Bar::Shown:
        shownFlag = 1;
        bar.show();
        break;
    case Bar::Hidden:
        shownFlag = 0;
        bar.hide();
        break;
    case Bar::HiddenKeepFlag:
        bar.hide();
        break;
    // Setup 16 ends here: relabelled and refilled, while visibility and flag stay as they were.
    case Bar::Unchanged:
        break;
    }
}

} // namespace InputBarSetups
