// The colour-scheme-to-style-task dialog (dialog 870): the active colour-scheme drawing becomes
// a new style of one of the designer's style tasks. It lists the user's design tasks, takes a
// company style number and a style name, and writes the style row (copied from the task), the
// drawing's product-style file row and the style picture in one transaction; only after the
// commit the drawing is bound to the new file and counts as saved.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QStringList>

class CCaptionButton;
class CSketchloomDoc;
class CSQLDataSetBase;
class QLineEdit;
class QPushButton;
class QTableWidget;

class CDaoColorToTempDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 870;
    static constexpr int TaskListId = 1111;
    static constexpr int StyleNoEditId = 1113;
    static constexpr int StyleNameEditId = 1116;
    static constexpr int WriteButtonId = 1042;
    static constexpr int PictureButtonId = 1044;

    // The drawing saved, the data set written to and the signed-on user's code.
    CDaoColorToTempDlg(CSketchloomDoc &document, CSQLDataSetBase &data, const QString &userCode,
                       QWidget *parent = nullptr);

    void OnTaskClick(int row);
    // Writes the style, the file row and the picture; ends with IDOK after the commit.
    void OnWriteToDatabase();

    QStringList m_arrTaskMID;
    QString m_strPicturePath;
    QString m_strThumbPath;
    QString m_strTaskMID;
    QTableWidget *m_listTask;
    QLineEdit *m_editStyleNo;
    QLineEdit *m_editStyleName;
    QPushButton *m_btnWrite;
    CCaptionButton *m_btnPicture;

protected:
    bool OnInitDialog() override;

private:
    void LoadTasks();
    void MakeStylePictures();
    // The rows of the style S, the file F and the picture, with the number test first; false
    // (nothing written) when the number is taken or a statement fails.
    bool WriteRows(const QString &styleNo, const QString &styleName, const QString &styleKey,
                   const QString &fileKey, const QString &fileName, bool &numberTaken);

    CSketchloomDoc &m_document;
    CSQLDataSetBase &m_data;
    QString m_strUserCode;
};
