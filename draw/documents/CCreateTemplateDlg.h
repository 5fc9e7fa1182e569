// The create-template page of the new-template sheet (template 107 "创建样板"): a new
// JqTemplete row for a chosen style, class and series, completed from the style by
// sp_loadtpfromsty in the same transaction, then the spec and sewing-style drawings of the new
// template, each starting from the style's stored drawing.
#pragma once

#include "CTaskSheetPage.h"

#include <QStringList>

class CDocPictureBox;
class CSketchloomApp;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CCreateTemplateDlg : public CTaskSheetPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 107;
    static constexpr int PageKind = 0;

    explicit CCreateTemplateDlg(CSketchloomApp &app, QWidget *parent = nullptr);

    // Kind 0 for the sheet; its caption stays.
    void OnSetActive() override;
    // After OK: the row, the procedure and the checked drawings.
    void CreateTemplate();
    void OnStyleNumberChanged();
    void OnClassChanged();

    QLineEdit *templateNumberEdit() const { return m_editNumber; }
    QComboBox *styleList() const { return m_listStyles; }
    QComboBox *classList() const { return m_listClasses; }
    QComboBox *seriesList() const { return m_listSeries; }
    QCheckBox *specBox() const { return m_chkSpec; }
    QCheckBox *sewingBox() const { return m_chkSewing; }
    CDocPictureBox *pictureBox() const { return m_picture; }

    QStringList m_arrStyleKeys;
    QStringList m_arrClassKeys;
    QString m_strClassKey;
    QString m_strStyleKey;
    int m_bSpec = 1;
    int m_bSewing = 1;
    // Read back from the new row.
    QString m_strTempletNo;
    QString m_strStyleName;

protected:
    void OnInitDialog() override;

private:
    void FillStyleNumbers();
    void FillClasses();
    void FillSeries();
    void ApplyStyleClassAndSeries();
    void LoadStylePicture(const QString &owner, const QString &kind, const QString &fileKind);
    // The row and the procedure in one transaction; false with nothing kept.
    bool InsertTemplateRow(const QString &key);

    CSketchloomApp &m_app;
    QLineEdit *m_editNumber;
    QComboBox *m_listStyles;
    QComboBox *m_listClasses;
    QComboBox *m_listSeries;
    QCheckBox *m_chkSpec;
    QCheckBox *m_chkSewing;
    CDocPictureBox *m_picture;
};
