// The material information dialog (858, "物料信息"): the material's name, cloth book, page,
// number, supplier short name, merchant full name, address and phone, typed in or taken from a
// material picked in the material query ("...", 1122, offered where the program hands in its
// material context). "确定" ends it with 1042, "取消" with 1043; afterwards it offers its
// material record and the eight texts.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/StruMatInfo.h"

#include <array>

class MaterialContext;
class QLineEdit;

class CMaterialInfoDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 858;
    static constexpr int ResultConfirm = 1042;
    static constexpr int ResultCancel = 1043;
    static constexpr int PickMaterialId = 1122;
    // The eight texts, in this order.
    enum Field : int
    {
        Name,
        ClothBook,
        Page,
        Number,
        SupplierShortName,
        MerchantFullName,
        Address,
        Phone,
        FieldCount
    };
    // The controls of the fields, in the order of Field; book and page are drop-down combos.
    static constexpr int FieldIds[FieldCount] = {1306, 1305, 1178, 1304, 1303, 1119, 1120, 1121};

    explicit CMaterialInfoDlg(QWidget *parent = nullptr, MaterialContext *materials = nullptr);

    // The edit line of a field (of the combo box for book and page).
    QLineEdit *Edit(Field field) const { return m_edits[field]; }
    QString Text(Field field) const;
    const StruMatInfo &Material() const { return m_Material; }

    // Fills the fields from the first material picked in the material query and keeps its
    // record; the material's own row then gives book, page, number and both shop names.
    void OnPickMaterial();

    StruMatInfo m_Material;

private:
    void FillFromRow(const QString &key);

    std::array<QLineEdit *, FieldCount> m_edits{};
    MaterialContext *m_pMaterials;
};
