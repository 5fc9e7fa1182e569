// The add-decoration-process dialog (411, "增加图饰工艺"): the picture of the element being
// saved (button 1044, the element picture file stretched over it) and its description. OK (1102) ends it only
// with a description; the caller reads m_strDescription after. Tests put their own run in place of the
// window's, as for the other modal library dialogs.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class CCaptionButton;
class QLineEdit;

class CAddDecorProcessDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 411;
    static constexpr int DescriptionId = 1117;
    static constexpr int PictureId = 1044;
    static constexpr int DescriptionLabelId = 1030;
    static constexpr int ResultOk = 1102;
    // Asked for when OK is pressed without a description.
    static constexpr int DescriptionMissingText = 61999;

    // A run in place of the window's, for every dialog of the class; none restores the
    // window's own.
    using Runner = ClassRunner<CAddDecorProcessDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CAddDecorProcessDlg>::Set(std::move(runner)); }

    explicit CAddDecorProcessDlg(QWidget *parent = nullptr);

    int DoModal();
    // Takes the description; ends the dialog with 1102 when it is not empty, else says so
    // and stays open.
    void OnOK();

    QLineEdit *DescriptionEdit() const { return m_pDescription; }
    CCaptionButton *PictureButton() const { return m_pPicture; }
    // The element picture the button shows; by default "stylewiseElementFile/element.emf" in
    // the program folder.
    void SetPicturePath(const QString &path);
    QString m_strDescription;

private:
    QLineEdit *m_pDescription;
    CCaptionButton *m_pPicture;
};
