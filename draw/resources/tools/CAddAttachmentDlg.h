// The add-attachment dialog (template 443, "增加附件"): a saved selection's part with its sizes,
// named by the user; the confirmation (1102, Enter or Esc) hands a named copy to the library
// panel of its kind (1 accessories, 2 the materials panel's fastener groups, 3 element room),
// which adds it to its current group and stores the group. There is no cancel button; the
// close box cancels.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <memory>

class CQoPartPreviewView;
class CQoViewHost;
class CZqPartDatas;
class QLineEdit;

class CAddAttachmentDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 443;
    static constexpr int ResultConfirmed = 1102;
    static constexpr int PreviewId = 4010;
    static constexpr int AccessoryKind = 1;
    static constexpr int FastenerKind = 2;
    static constexpr int ElementRoomKind = 3;

    // Keeps a copy of the part, if there is one.
    CAddAttachmentDlg(CQoViewHost &host, QWidget *parent, const CZqPartDatas *part);
    ~CAddAttachmentDlg() override;

    // The library the part is meant for; the opener sets it before showing the dialog.
    int m_nLibKind = AccessoryKind;
    QString m_strName;
    QString m_strWidth;
    QString m_strHeight;

    void OnConfirm();

    CQoPartPreviewView *preview() const { return m_pPreview; }
    QLineEdit *nameEdit() const { return m_pName; }
    QLineEdit *widthEdit() const { return m_pWidth; }
    QLineEdit *heightEdit() const { return m_pHeight; }

protected:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    CQoViewHost &m_host;
    std::unique_ptr<CZqPartDatas> m_pPart;
    CQoPartPreviewView *m_pPreview = nullptr;
    QLineEdit *m_pName;
    QLineEdit *m_pWidth;
    QLineEdit *m_pHeight;
};
