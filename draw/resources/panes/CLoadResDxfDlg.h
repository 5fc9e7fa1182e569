// The load-DXF-resource dialog (template 1106, "载入DXF资源"): the parts read from DXF files or
// drawings, four at a time in previews, numbered with the next free codes of the minor class;
// a clicked preview shows its part's name, size and code, typing a name of more than three
// characters names every part after it with the next numbers. "确定" (1120) writes each part
// as a container of part_dir5 and a ResBank row holding that file.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QList>

#include <memory>
#include <vector>

class CQoPartPreviewView;
class CQoViewHost;
class PaneHost;
class CSQLDataSetBase;
class CZqPartDatas;
class QFrame;
class QLineEdit;
class QScrollBar;

class CLoadResDxfDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 1106;
    static constexpr int ResultStored = 1120;
    static constexpr int ResultCancelled = 1103;
    static constexpr int PreviewCount = 4;
    static constexpr int FirstPreviewId = 5000;
    static constexpr unsigned ContainerFolderTail = 5;

    CLoadResDxfDlg(CQoViewHost &host, PaneHost &panes, QWidget *parent = nullptr);
    ~CLoadResDxfDlg() override;

    // A copy of the part joins the list; none is ignored.
    void AddPart(const CZqPartDatas *part);
    int PartCount() const { return int(m_parts.size()); }
    CZqPartDatas *Part(int index) const;

    // The minor class row's key and code, set before the dialog is shown.
    QString m_strClassKey;
    QString m_strClassCode;

    // Writes the parts and their rows; ends with 1120 (1103 without an active drawing).
    void OnConfirm();

    QScrollBar *scrollBar() const { return m_pScrollBar; }
    CQoPartPreviewView *preview(int place) const { return m_previews.value(place); }
    QLineEdit *nameEdit() const { return m_pName; }
    QLineEdit *numberEdit() const { return m_pNumber; }
    QLineEdit *widthEdit() const { return m_pWidth; }
    QLineEdit *heightEdit() const { return m_pHeight; }
    QLineEdit *prefixEdit() const { return m_pPrefix; }
    int selection() const { return m_nSelection; }

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CQoViewHost &m_host;
    PaneHost &m_panes;
    CSQLDataSetBase *DataSet() const;
    void CreatePreviews();
    void NumberParts();
    // Names every part base + the next free numbers of the class.
    void RenumberNames(const QString &base);
    void ShowParts();
    void SetScrollRange();
    void OnScrollAction(int action);
    void PickPart(int place);
    void OnNameTyped(const QString &text);
    void OnNameLeft();
    void OnNumberLeft();
    // The part alone in the container of its name in part_dir5; the file's path, empty when
    // nothing could be written.
    QString SaveContainer(const CZqPartDatas &part) const;

    std::vector<std::unique_ptr<CZqPartDatas>> m_parts;
    int m_nSelection = -1;
    QList<CQoPartPreviewView *> m_previews;
    QFrame *m_pFrame;
    QScrollBar *m_pScrollBar;
    QLineEdit *m_pName;
    QLineEdit *m_pNumber;
    QLineEdit *m_pWidth;
    QLineEdit *m_pHeight;
    QLineEdit *m_pPrefix;
};
