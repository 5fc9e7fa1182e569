#pragma once
// What a user types into the new-material dialog: a field by its number, and the four fields
// a save needs.
#include "draw/dialogs/ControlId.h"
#include "draw/materials/CAddNewMatDlg.h"

#include <QComboBox>
#include <QLineEdit>

namespace NewMaterialSteps {

inline void Type(CAddNewMatDlg &dialog, int id, const QString &text)
{
    QWidget *field = FindControl(&dialog, id);
    if (auto *combo = qobject_cast<QComboBox *>(field))
        combo->setEditText(text);
    else
        static_cast<QLineEdit *>(field)->setText(text);
}

inline void Fill(CAddNewMatDlg &dialog, const QString &code, const QString &name)
{
    Type(dialog, CAddNewMatDlg::MaterialNoEdit, code);
    Type(dialog, CAddNewMatDlg::MaterialNameEdit, name);
    Type(dialog, CAddNewMatDlg::UnitCombo, QStringLiteral("m"));
    Type(dialog, CAddNewMatDlg::BigTypeCombo, QStringLiteral("Fabric"));
}

} // namespace NewMaterialSteps
