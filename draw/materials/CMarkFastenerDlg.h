// The fastener dialog (674, "图形标记为扣具"): nine material texts typed in, shown modally.
// After OK the caller reads the nine texts in the order of m_strOutput. Picking a stored
// material ("选择物料", 1122) is not offered yet: the button stays disabled.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QStringList>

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

    explicit CMarkFastenerDlg(QWidget *parent = nullptr);

    void OnOK();

    // After OK: material name, book, page, number, supplier short name, address, telephone,
    // customer short name, price.
    QStringList m_strOutput;

private:
    QLineEdit *Edit(int id) const;

    QList<QLineEdit *> m_edits;
};
