/*
 * Feeds the category and unit boxes of the material dialogs and handles their shared field checks
 * and picture choice. Names come from the database through one reader and are appended to boxes
 * whose typed text is put back after every list change, because Qt rewrites the edit text when the
 * current item changes. When the focus moves between the three category boxes, stale lists are
 * dropped and the focused lower box is refilled from the typed names above it. The picture chooser
 * reads and updates the extension held by the context, so one choice sets the filter order of the
 * next.
 */
#include "MaterialBoxes.h"

#include "MaterialContext.h"
#include "MaterialTexts.h"

#include "libs/sqldb/BoundText.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include "draw/dialogs/ControlId.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

// The callback runs before the base class opens the list, so names it adds are already in the list
// that appears.
void DropDownCombo::showPopup()
{
    if (onDropDown)
        onDropDown();
    QComboBox::showPopup();
}

namespace MaterialBoxes {

// Removing the current item changes the edit text, so the text is saved first and written back
// last.
void EmptyList(QComboBox *combo)
{
    const QString text = combo->currentText();
    for (int index = combo->count() - 1; index >= 0; --index)
        combo->removeItem(index);
    combo->setEditText(text);
}

// Adding to an empty box makes Qt select the first item, and clearing that selection blanks the
// edit text; hence the order: save, add, deselect, restore.
void AddNames(QComboBox *combo, const QStringList &names)
{
    const QString text = combo->currentText();
    combo->addItems(names);
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
}

void SelectStored(QComboBox *combo, const QString &stored)
{
    const int index = combo->findText(stored, Qt::MatchFixedString);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else
        combo->setEditText(stored);
}

namespace {

// ExecSql returning false with m_bError clear counts as an empty result, so the caller gets true
// and no names.
bool ReadNames(CSQLDataSetBase &data, const QString &sql, const QVariantList &values, const QString &column,
               QStringList &names)
{
    names.clear();
    const bool rows = data.ExecSql(sql, SqlParameters(values));
    if (data.m_bError)
        return false;
    for (; rows && !data.IsEof(); data.MoveNext())
        names << data.GetFieldValue(column);
    data.Close();
    return true;
}

} // namespace

// Each level wraps the condition so far in another subselect, so the deepest parent's placeholder
// comes first in the text. For the path {A, B} the statement asks for B under A, and the values
// must be bound as B, A; that is why the second loop runs backwards. A name stored under two codes
// is listed twice, since DISTINCT works on the pair.
bool CategoryNames(CSQLDataSetBase &data, const QStringList &parentPath, QStringList &names)
{
    QString parents = QStringLiteral("COALESCE(cParentCode, '') = ''");
    for (int level = 0; level < parentPath.size(); ++level)
        parents = QStringLiteral("cParentCode IN (SELECT MID FROM JqMaterialType WHERE cTypeName = ? AND %1)")
                      .arg(parents);
    QVariantList values;
    for (int level = int(parentPath.size()) - 1; level >= 0; --level)
        values << BoundText(parentPath[level]);
    return ReadNames(
        data,
        QStringLiteral(
            "SELECT DISTINCT cTypeNo, cTypeName FROM JqMaterialType WHERE %1 ORDER BY cTypeNo, cTypeName")
            .arg(parents),
        values, QStringLiteral("cTypeName"), names);
}

bool UnitNames(CSQLDataSetBase &data, QStringList &names)
{
    return ReadNames(
        data,
        QStringLiteral("SELECT DISTINCT cUnitNo, cUnitName FROM JqBasicUnit ORDER BY cUnitNo, cUnitName"), {},
        QStringLiteral("cUnitName"), names);
}

bool FollowCategoryFocus(const QObject *watched, QComboBox *big, QComboBox *middle, QComboBox *small,
                         const std::function<void(QComboBox *, const QStringList &)> &fill)
{
    // An editable combo box takes typing in its inner line edit, so either object may be the one
    // watched.
    const auto is = [watched](const QComboBox *combo) {
        return watched == combo || watched == combo->lineEdit();
    };
    if (is(big)) {
        EmptyList(middle);
        EmptyList(small);
    } else if (is(middle)) {
        EmptyList(middle);
        EmptyList(small);
        fill(middle, {big->currentText()});
    } else if (is(small)) {
        EmptyList(small);
        fill(small, {big->currentText(), middle->currentText()});
    } else {
        return false;
    }
    return true;
}

// The fields must come in the order code, name, big type, unit, because the message number and the
// suffix go by index. Only a truly empty text is refused; one made of blanks passes.
bool RefuseEmptyRequired(MaterialContext &context, const RequiredField (&fields)[4],
                         const QString &bigTypeSuffix)
{
    const int messages[] = {61867, 61868, 61869, 61870};
    for (int index = 0; index < 4; ++index) {
        if (!fields[index].text.isEmpty())
            continue;
        context.ShowPopupMessage(614, MaterialText(61491),
                                 MaterialText(messages[index]) + (index == 2 ? bigTypeSuffix : QString()),
                                 MaterialText(61601));
        fields[index].control->setFocus();
        return true;
    }
    return false;
}

namespace {

// The file dialog's filter in the order that the remembered extension puts first.
QString PictureFilter(const QString &extension)
{
    // Each filter part is a description and a pattern, both ended by a zero character, and one
    // more zero closes the list. "JPG" gives JPEG, BMP, all; an unknown or empty extension, and
    // also "jpeg", puts all files first.
    const QString jpeg = QStringLiteral("JPEG File (*.jpg)") + QChar(0) + QStringLiteral("*.jpg") + QChar(0);
    const QString bmp = QStringLiteral("BMP File (*.bmp)") + QChar(0) + QStringLiteral("*.bmp") + QChar(0);
    const QString all = QStringLiteral("All file (*.*)") + QChar(0) + QStringLiteral("*.*") + QChar(0);
    const QString lower = extension.toLower();
    const QString list = lower == u"jpg"   ? jpeg + bmp + all
                         : lower == u"bmp" ? bmp + jpeg + all
                                           : all + bmp + jpeg;
    return list + QChar(0);
}

} // namespace

// The row has no parent yet, so the caller must put it into a layout. Auto-default is off so that
// Enter in the dialog does not press this button.
FieldWithButton FieldWithEllipsis(QWidget *field, int buttonId, QWidget *parent)
{
    FieldWithButton pair{new QHBoxLayout, Numbered(new QPushButton(QStringLiteral("..."), parent), buttonId)};
    pair.row->setContentsMargins(0, 0, 0, 0);
    pair.row->addWidget(field, 1);
    pair.button->setFixedWidth(28);
    pair.button->setAutoDefault(false);
    pair.row->addWidget(pair.button);
    return pair;
}

QString ChoosePicture(MaterialContext &context, QWidget *parent)
{
    const QString path = context.ChoosePictureFile(PictureFilter(context.PictureExtension()), parent);
    const QString extension = QFileInfo(path).suffix();
    // Cancelling gives an empty path and so no suffix, which leaves the remembered extension as it
    // was.
    if (!extension.isEmpty())
        context.SetPictureExtension(extension);
    return path;
}

} // namespace MaterialBoxes
