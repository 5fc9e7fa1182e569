// The save dialog of a matching picture (dialog 1138): stores a type-10 drawing as a new
// TBX_File row of kind "Match" with its picture and thumbnail, and links the row to the
// drawings it combines (QoStyleByStyle), in one transaction. After the commit the document
// is bound to the row (its layer and record key are the row's MID), so later saves write
// back; it ends with 1120. A database failure keeps the dialog open.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class CSketchloomDoc;
class QLineEdit;

class CSaveMatchPicDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1138;
    static constexpr int ResultSaved = 1120;
    static constexpr int ResultCancel = 1103;

    CSaveMatchPicDlg();

    // Set by the caller: the working file and the owner key (LID of the new row).
    QString m_strDrawingPath;
    QString m_strOwnerKey;
    QString m_strName;
    QString m_strPrefix;

    // Button 1120: true when the picture was stored and the dialog ended with 1120.
    bool OnOK();

    QLineEdit *prefixBox() const { return m_editPrefix; }
    QLineEdit *nameBox() const { return m_editName; }

protected:
    bool OnInitDialog() override;
    void reject() override;

private:
    // One link row per component drawing; a component without row ends the walk. False
    // after a database failure.
    bool LinkComponents(CSketchloomDoc &document, const QString &key);

    QLineEdit *m_editPrefix;
    QLineEdit *m_editName;
};
