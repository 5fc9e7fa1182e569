// The category and unit boxes that the material dialogs share: editable drop-down boxes that
// tell their owner before their list opens, their lists emptied and filled with the typed text
// kept, and the names they list from the category and unit tables.
#pragma once

#include <QComboBox>
#include <QStringList>

#include <functional>

class CSQLDataSetBase;
class MaterialContext;
class QHBoxLayout;
class QPushButton;
class QWidget;

class DropDownCombo : public QComboBox
{
public:
    explicit DropDownCombo(QWidget *parent) : QComboBox(parent) { setEditable(true); }
    std::function<void()> onDropDown;

    void showPopup() override;
};

namespace MaterialBoxes {

// Empties the list of an editable box; the typed text stays.
void EmptyList(QComboBox *combo);
// Appends the names, keeping the typed text and selecting none of them.
void AddNames(QComboBox *combo, const QStringList &names);
// Selects the listed name equal to the stored one regardless of case, else shows it as typed.
void SelectStored(QComboBox *combo, const QString &stored);
// The category names under the path of parent names (empty: the top level), in code order;
// false after a database error.
bool CategoryNames(CSQLDataSetBase &data, const QStringList &parentPath, QStringList &names);
// The unit names of the distinct (number, name) pairs in number order; false after an error.
bool UnitNames(CSQLDataSetBase &data, QStringList &names);

// A category box takes the focus: the big type's empties the two boxes below it, the middle
// and small ones refill their own list through fill with the typed path above them. False
// when watched is none of the boxes (nor their line edits).
bool FollowCategoryFocus(const QObject *watched, QComboBox *big, QComboBox *middle, QComboBox *small,
                         const std::function<void(QComboBox *, const QStringList &)> &fill);

// The four fields a material needs, each with the control that takes the focus when empty.
struct RequiredField
{
    QString text;
    QWidget *control;
};
// The first empty one of code, name, big type and unit is refused with its popup (61867 to
// 61870, the big type's text followed by the dialog's suffix) and takes the focus; false when
// none is empty.
bool RefuseEmptyRequired(MaterialContext &context, const RequiredField (&fields)[4],
                         const QString &bigTypeSuffix);

// A field with a narrow "..." button at its right: their row and the button.
struct FieldWithButton
{
    QHBoxLayout *row;
    QPushButton *button;
};
FieldWithButton FieldWithEllipsis(QWidget *field, int buttonId, QWidget *parent);

// The picture file dialog with the filters in the order the remembered extension puts first;
// the chosen file's extension is remembered. The path, empty when cancelled.
QString ChoosePicture(MaterialContext &context, QWidget *parent);

} // namespace MaterialBoxes
