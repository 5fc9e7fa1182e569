// The material information dialog (858, "物料信息") in its least form: the material's name,
// cloth book, page, number, supplier short name, merchant full name, address and phone.
// "确定" ends it with 1042, "取消" with 1043; afterwards it offers its material record and
// the eight texts.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/StruMatInfo.h"

#include <array>

class QLineEdit;

class CMaterialInfoDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 858;
    static constexpr int ResultConfirm = 1042;
    static constexpr int ResultCancel = 1043;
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

    explicit CMaterialInfoDlg(QWidget *parent = nullptr);

    QLineEdit *Edit(Field field) const { return m_edits[field]; }
    QString Text(Field field) const;
    const StruMatInfo &Material() const { return m_Material; }

    StruMatInfo m_Material;

private:
    std::array<QLineEdit *, FieldCount> m_edits{};
};
