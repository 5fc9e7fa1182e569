// The floating dialog 171 "输入文字" in which the user types the text of a text element or of a
// label that a text or label engine is placing or editing. Every change goes at once into the
// engine's working text and the tool view is redrawn, so the text shows live in the drawing.
// It also offers each user's keyword groups of TBX_KeyWords, the font, the character spacing
// and six art effects with a preview, and for labels the label fields. Modeless: the engine
// makes it on the heap; it is freed on OK, Cancel or close. At most one is open; the view
// host's text settings hold it.
#pragma once

#include "TextEffectPreview.h"
#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include "kernel/CZqText.h"
#include "kernel/ZqTypes.h"

#include <QList>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

class CQoViewHost;
class CAddKeyWordDlg;
class CColorSwatchButton;
class CQoBaseView;
class CSQLDataSetBase;
class TextTool;
class QCheckBox;
class CFilterComboBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class CTextInputDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 171;
    static constexpr int TitleText = 61486;
    static constexpr int EditTitleText = 61485;
    // How much taller the window is with the keyword area open.
    static constexpr int KeywordAreaHeight = 190;

    enum Mode : int
    {
        PlainText = -1,
        SpecificationLabel = 0,
        ObjectLabel = 1,
        SingleLabel = 2,
    };

    CTextInputDlg(TextTool *engine, CQoViewHost &host);
    ~CTextInputDlg() override;

    // Whether a text input window (titled 61486 or 61485) is open.
    static bool IsOpen(CQoViewHost &host);
    // Selects an entry of the effect box; nothing else changes.
    void SetComboSel(int index);
    // The size template dialog's pick: its text, label part and size.
    void OnSizeTemplatePicked(const QString &text, const QString &labelPart, const QString &size);

    // Set by the creating engine before the window is made.
    int m_nMode = PlainText;
    QList<int> m_parentCandidates;

    // Pickers the tests answer: the font dialog (font and colour in, chosen ones out), the
    // colour picker, the texture file and the group editor's modal run.
    std::function<std::optional<std::pair<ZqLogFont, COLORREF>>(const ZqLogFont &, COLORREF, QWidget *)>
        m_chooseFont;
    std::function<std::optional<COLORREF>(COLORREF, QWidget *)> m_chooseColour;
    std::function<QString(const QString &filter, QWidget *)> m_chooseTexture;
    std::function<int(CAddKeyWordDlg &)> m_runGroupEditor;

    // The dialog's state; the controls' values are read into it on every change.
    int m_nEffect = 0;
    COLORREF m_crFront = 0xFFFFFF;
    COLORREF m_crBack = 0x000000;
    QString m_strTexturePath;
    int m_bKeywordsOpen = 0;
    double m_dSpacing = 0.0;
    COLORREF m_crColor = 0xFFFFFF;
    ZqLogFont m_font;
    double m_dSize = 20.0;
    QString m_strText;
    QString m_strGroupName;
    QString m_strKeyword;
    double m_dSpacingBox = 0.0;
    QString m_strLabelPart;
    QString m_strSizeText;
    QString m_strCategory;
    int m_bEndLines = 0;
    CZqText *m_pEditedText = nullptr;

    // Button handlers, as the buttons call them.
    void OnOK();
    void OnCancel();
    void OnFont();
    void OnFrontColour();
    void OnBackColour();
    void OnToggleKeywords();
    void OnPersonalOnly();
    void OnAddGroup();
    void OnEditGroup();
    void OnDeleteGroup();
    void OnSave();
    void OnSizeTemplate();
    void OnEndLines();
    void OnCategoryLeft();

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    // The engine while its view lives; the engine goes with the view.
    TextTool *Engine() const;
    void BuildControls();
    void ReadControls();
    void ShowValues();
    // The engine's pending values and working text, then a redraw; the label fields only when
    // asked.
    void PushToEngine(bool labelFields);
    void RedrawView();
    void OnTextChanged();
    void OnLabelFieldChanged();
    void OnKeywordChosen();
    void OnGroupChanged();
    void OnSpacingEdited(const QString &text);
    void OnEffectChanged(int index);
    void ChooseSwatchColour(CColorSwatchButton *button, COLORREF &colour);
    void SetColourButtonsShown(bool shown);
    void ApplyMode();
    void FillParentLabels();
    void Finish();

    // Keyword groups (CTextInputDlgKeywords.cpp).
    void LoadGroups();
    void LoadKeywords();
    // The condition on the maker: the current user's rows only when ownOnly is set.
    QString MakerCondition(QVariantList &values, const QString &joiner, bool ownOnly) const;
    // The rows that Edit group and Delete group read, in their order, as the data set's current
    // recordset (the user's own only when ownOnly is set); false when the count finds none.
    bool OpenKeywordRows(CSQLDataSetBase &data, bool ownOnly);
    // False after a database error while the rows were read, which ends the dialog as Cancel
    // does.
    bool RowsReadable(CSQLDataSetBase &data);

    CQoViewHost &m_host;
    TextTool *m_pEngine;
    QPointer<CQoBaseView> m_pView;
    CColorSwatchButton *m_btnFront = nullptr;
    CColorSwatchButton *m_btnBack = nullptr;
    QLineEdit *m_editText = nullptr;
    QLineEdit *m_editSpacing = nullptr;
    QComboBox *m_comboEffect = nullptr;
    QComboBox *m_comboParent = nullptr;
    CFilterComboBox *m_comboCategory = nullptr;
    QComboBox *m_comboGroup = nullptr;
    QListWidget *m_listKeywords = nullptr;
    QLineEdit *m_editLabelPart = nullptr;
    QLineEdit *m_editSize = nullptr;
    QCheckBox *m_checkPersonal = nullptr;
    QCheckBox *m_checkEndLines = nullptr;
    QPushButton *m_btnKeywords = nullptr;
    QString m_strSpacingBefore;
    bool m_bFinished = false;
    bool m_bFilling = false;
};
