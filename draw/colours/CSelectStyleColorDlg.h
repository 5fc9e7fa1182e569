// The dialog that adds colour schemes to a style (dialog 395), given the style's product-style
// drawing, its stored file name, the style and its design task; it ends with 1102 when it
// added colours. Its lists come with the colour library; until then it is an empty dialog
// that ends with 1103, as by its cancel button. Tests put their own run in place of the window.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

class CSelectStyleColorDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 395;
    static constexpr int ResultAdded = 1102;
    static constexpr int ResultCancel = 1103;

    using Runner = ClassRunner<CSelectStyleColorDlg>;

    explicit CSelectStyleColorDlg(QWidget *parent = nullptr);

    // The window, or the installed run in its place.
    int DoModal();

    QString m_strProductStyleMID;
    QString m_strStyleFileName;
    QString m_strStyleMID;
    QString m_strDesignTaskMID;

protected:
    void reject() override;
};
