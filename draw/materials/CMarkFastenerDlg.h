// The fastener dialog (674, "图形标记为扣具"): nine material texts typed in or taken from a
// material picked in the material query ("选择物料", 1122, offered where the program hands in
// its material context), shown modally. After OK the caller reads the nine texts in the order
// of m_strOutput.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QStringList>

class MaterialContext;
class QLineEdit;

class CMarkFastenerDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 674;
    static constexpr int PickMaterialId = 1122;
    // The edit boxes by number: material name, book, page, number, supplier short name,
    // customer short name, address, telephone, price.
    static constexpr int EditIds[9] = {1557, 1262, 1263, 1119, 1264, 1265, 1266, 1267, 1268};

    explicit CMarkFastenerDlg(QWidget *parent = nullptr, MaterialContext *materials = nullptr);

    void OnOK();
    // Fills the fields from the first material picked in the material query; a text the
    // record leaves empty keeps the typed one.
    void OnPickMaterial();

    // After OK: material name, book, page, number, supplier short name, address, telephone,
    // customer short name, price.
    QStringList m_strOutput;

private:
    QLineEdit *Edit(int id) const;

    QList<QLineEdit *> m_edits;
    MaterialContext *m_pMaterials;
};
