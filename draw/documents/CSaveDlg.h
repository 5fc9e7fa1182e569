// The save dialog of a plain drawing (dialog 567): stores the active document's working file
// as a new TBX_File row, or into the drawing row of a task the user picks, with the drawing's
// extension, picture and thumbnail, the template-sheet mark and the edit-log row, in one
// transaction; the saved drawing joins Recent Files. A name longer than NameLength is refused
// with a message, never cut. It ends with IDOK only after
// that transaction was committed; on any failure the dialog stays open and the document keeps
// the binding it had.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

class CSketchloomDoc;
class QComboBox;
class QLineEdit;

class CSaveDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 567;
    static constexpr int NameLength = 64;

    CSaveDlg();

    // Set by the opener: the working file that is stored as iFile.
    QString m_strDrawingPath;
    // The picked task row and the size of its template sheet.
    QString m_strTaskMID;
    QString m_strSize;
    QString m_strNote;
    QString m_strSort;
    QString m_strTempletNo;
    // The name as typed, without extension; the opener reads it after IDOK.
    QString m_strFileName;

    // Button 1042: picks a task row and binds the active document to it at once.
    void OnAssignTask();
    // Button 1188: true when the row was stored and the dialog ended with IDOK.
    bool OnSave();
    // Whether the user already keeps a drawing of that name.
    static bool FileNameExists(const QString &fileName);
    // A stored file name without its extension ".qod", as the name box shows it.
    static QString GetStoredFileName(const QString &stored);

    QLineEdit *nameBox() const { return m_editName; }
    QLineEdit *templateBox() const { return m_editTemplate; }
    QComboBox *sortBox() const { return m_comboSort; }
    QLineEdit *noteBox() const { return m_editNote; }

protected:
    bool OnInitDialog() override;

private:
    // The members from the controls (true) or into them (false).
    void UpdateData(bool save);
    bool SaveToRecord(CSketchloomDoc &document);
    void SetDocumentSaved(CSketchloomDoc &document, const QString &key);
    bool MarkTemplateSheet(CSketchloomDoc &document);
    static bool MarkDrawingExtension(const QString &key);
    void LockFilledBoxes();
    // The categories the user has given his drawings.
    void FillSortList();

    QLineEdit *m_editName;
    QLineEdit *m_editTemplate;
    QComboBox *m_comboSort;
    QLineEdit *m_editNote;
};
