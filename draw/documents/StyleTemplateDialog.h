// What the two save-as-style-template dialogs share: the part preview over static 1152, the
// name box 1065, the read-only size boxes 1063 and 1064 and the category box 1379 (editable,
// sorted, filled with the stored categories). Enter and Escape anywhere in the dialog run
// the save; only the close box cancels.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QString>

#include <memory>

class CQoPartPreviewView;
class CQoViewHost;
class CZqPartDatas;
class QComboBox;
class QFrame;
class QGridLayout;
class QLayout;
class QLineEdit;

class StyleTemplateDialog : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int ResultSaved = 1102;
    static constexpr int PreviewId = 4010;

    // The label texts of the name, width, height and category boxes.
    struct Labels
    {
        QString name, width, height, category;
    };

    // The preview and the library panel are reached through the host.
    StyleTemplateDialog(CQoViewHost &host, int templateId, QWidget *parent, const Labels &labels);
    ~StyleTemplateDialog() override;

    // Runs the save; true when the dialog ended with 1102.
    virtual bool OnSave() = 0;

    QLineEdit *nameBox() const { return m_editName; }
    QComboBox *categoryBox() const { return m_comboCategory; }
    CQoPartPreviewView *preview() const { return m_pPreview; }
    // The position of the category picked from the list; -1 once the text was typed.
    int SelectedCategory() const { return m_nCategorySelection; }

    QString m_strName;
    QString m_strWidth;
    QString m_strHeight;
    QString m_strCategory;

protected:
    bool OnInitDialog() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The preview shows a copy of the part, the size boxes its extent.
    void ShowPart(const CZqPartDatas &part);
    // Puts the member texts into the boxes, selecting the category's list item when it has one.
    void ShowValues();
    void ReadValues();
    // Rows below the shared ones, for a derived dialog's own controls.
    QGridLayout *boxGrid() const { return m_grid; }
    QLayout *buttonRow() const;
    virtual void OnCategoryTyped(const QString &) {}
    virtual void OnCategoryPicked(int) {}
    CQoViewHost &Host() const { return m_host; }

private:
    CQoViewHost &m_host;
    QFrame *m_framePreview;
    CQoPartPreviewView *m_pPreview = nullptr;
    std::unique_ptr<CZqPartDatas> m_shownPart;
    QLineEdit *m_editName;
    QLineEdit *m_editWidth;
    QLineEdit *m_editHeight;
    QComboBox *m_comboCategory;
    QGridLayout *m_grid;
    QLayout *m_buttons;
    int m_nCategorySelection = -1;
};
