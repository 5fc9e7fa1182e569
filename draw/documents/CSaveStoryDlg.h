// The save-storyboard dialog (976 "保存故事板信息:"): proposes the storyboard's main and other
// colours from its picture, lets the user move and drop them, and keeps a text board. "确定"
// stores the picture, the text row and the colour rows (each named after the nearest library
// colour) in one transaction and ends with 1120; a failure keeps the dialog open. Without a
// storyboard row no text or colour row is touched.
#pragma once

#include "StoryColors.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <QImage>
#include <QString>

class CColorButton;
class CSketchloomDoc;
class QPlainTextEdit;
class QScrollBar;

class CSaveStoryDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 976;
    static constexpr int ResultSaved = 1120;
    static constexpr int ResultCancel = 1103;
    static constexpr int MainSwatchId = 13000;
    static constexpr int OtherSwatchId = 14000;
    static constexpr int SwatchCount = 6;

    explicit CSaveStoryDlg(QWidget *parent = nullptr);

    // Set before the dialog runs: the picture the colours come from, the picture and thumbnail
    // files and the storyboard's FashionThemePlate key.
    QImage m_shown;
    QString m_strPicture;
    QString m_strThumbnail;
    QString m_strBoardKey;
    // The storyboard's drawing, whose claim on the plate's edit stamp the save makes; none
    // stores without a claim. A refused claim ends the dialog: the drawing tells the user.
    CSketchloomDoc *m_pDocument = nullptr;

    // LID of the storyboard row, read at start.
    QString m_strOwnerKey;
    QList<StoryColorItem> m_arMain;
    QList<StoryColorItem> m_arOther;

    void OnMoveToOther();
    void OnMoveToMain();
    void OnDeleteColors();
    // True when everything was stored and the dialog ended with 1120.
    bool OnSave();

    CColorButton *swatch(int id) const;
    QScrollBar *mainBar() const { return m_barMain; }
    QScrollBar *otherBar() const { return m_barOther; }
    QPlainTextEdit *textBoard() const { return m_editText; }

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    void reject() override;

private:
    bool ExtractColors();
    void CreateSwatches();
    void ShowSwatches();
    void ResetBars();
    void LoadStoryText();
    bool SaveStoryText();
    bool SaveStoryColors();
    bool SaveColorList(QList<StoryColorItem> &items, const QString &kind, const QList<LibraryColor> &library);

    CColorButton *m_swatches[2 * SwatchCount];
    QScrollBar *m_barMain;
    QScrollBar *m_barOther;
    QPlainTextEdit *m_editText;
};
