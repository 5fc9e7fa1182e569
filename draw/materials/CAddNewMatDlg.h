// The new-material dialog (875, "新增物料"), made without a parent and run modally. Callers
// fill its fields first. Storing the material comes with the material library; for now a run
// keeps the fields and ends at once as by its cancel button (1103). Tests put their own run
// in place of the window's.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class CSQLDataSetBase;

class CAddNewMatDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 875;
    static constexpr int ResultCancel = 1103;

    // A run in place of the window's, for every dialog of the class; none restores the
    // window's own.
    using Runner = ClassRunner<CAddNewMatDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CAddNewMatDlg>::Set(std::move(runner)); }

    CAddNewMatDlg();

    int DoModal();

    // The material's key and its fields from its JqMaterial row; false when the row could not
    // be read.
    bool LoadMaterial(CSQLDataSetBase &data, const QString &materialKey);

    // Modes: the constructor sets the first; callers that add a plain material clear both.
    int m_bMode = 1;
    int m_bSecondMode = 0;
    QString m_strMaterialMID;
    QString m_strThemePlateMID;
    QString m_strMaterialNo;
    QString m_strMaterialName;
    QString m_strUnit;
    QString m_strBigType;
    QString m_strMiddleType;
    QString m_strSmallType;
    QString m_strColorNo;
    QString m_strColor;
    QString m_strPicturePath;
    QString m_strSecondPicturePath;
};
