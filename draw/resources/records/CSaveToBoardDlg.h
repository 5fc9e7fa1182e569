// The save-to-board dialog (999, "保存到元素板/工艺板/风格板"): stores a picture file as an
// element, technics or style member of the theme the drawing's plate belongs to, under a
// category of that board type, with a 128 pixels wide thumbnail. It ends with 1120 once the
// row is stored; without a drawing, when the plate cannot be read, when the picture cannot be
// decoded or the row not appended it stays open.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/dialogs/ClassRunner.h"

#include <optional>

class CCaptionButton;
class CSQLDataSetBase;
class QComboBox;
class QLineEdit;

// What the dialog stores through: the data set, and the theme plate key of the active
// drawing (none without an active drawing).
struct BoardSaveContext
{
    CSQLDataSetBase *data = nullptr;
    std::optional<QString> plateKey;
};

class CSaveToBoardDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 999;
    static constexpr int ResultStored = 1120;
    static constexpr int PreviewId = 1460;
    static constexpr int CategoryId = 1178;
    static constexpr int BoardTypeId = 1461;
    static constexpr int NameId = 1117;
    static constexpr int DescriptionId = 1118;

    using Runner = ClassRunner<CSaveToBoardDlg>::Run;
    static void SetRunner(Runner runner) { ClassRunner<CSaveToBoardDlg>::Set(std::move(runner)); }

    CSaveToBoardDlg(BoardSaveContext context, QWidget *parent = nullptr);

    int DoModal();
    // The board type's categories into the category box, the first chosen.
    void FillCategories();
    // Stores the row and ends with 1120; see the class comment for when it stays open.
    void OnConfirm();

    QComboBox *BoardTypeBox() const { return m_cbBoardType; }
    QComboBox *CategoryBox() const { return m_cbCategory; }
    QLineEdit *NameEdit() const { return m_editName; }
    QLineEdit *DescriptionEdit() const { return m_editDescription; }

    QString m_strPicturePath;

protected:
    bool OnInitDialog() override;

private:
    BoardSaveContext m_context;
    CCaptionButton *m_preview;
    QComboBox *m_cbCategory;
    QComboBox *m_cbBoardType;
    QLineEdit *m_editName;
    QLineEdit *m_editDescription;
};
