// The add-fabric dialog (dialog 878 "增加面料:") of the colour-scheme dialog: the fabric
// categories on the left and the pictures of the chosen category's materials on the right,
// eight a page. A click on a picture makes its material the fill of m_region (kind 2, in use,
// picture, material record); a page or category change drops the picture but keeps the
// material. "增加" hands a picked fill to the open scheme dialog at once (and, while a tool
// view is active, to the drawing's temporary regions) and stays open; OK
// (1102) hands m_region to the opener, which keeps it only when a fabric was picked: before
// the first pick its kind is 0, no fill. Cancel ends with 1103, a failed page read with 0.
#pragma once

#include "MaterialContext.h"

#include "draw/colours/MaterialPictureButtons.h"
#include "draw/colours/SchemeElements.h"
#include "draw/colours/WorkRoomStore.h"
#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "kernel/FillColorRegion.h"

#include <array>

class CMatPicButton;
class QPushButton;
class QTreeWidget;

class CDaoAddMat : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 878;
    static constexpr int ResultOk = 1102;
    static constexpr int ResultCancel = 1103;
    static constexpr int TreeId = 1208, PicturesFrame = 1209, PageUpButton = 1042, PageDownButton = 1043;
    static constexpr int AddButton = 1121, OkButton = 1120, CancelButton = 1103;
    static constexpr int FirstPicture = 120051;

    // The scheme dialog that "增加" appends to; none: "增加" does nothing.
    CDaoAddMat(MaterialContext &context, SchemeElements *scheme, QWidget *parent = nullptr);

    void OnSelChangedTree();
    void OnPageUp();
    void OnPageDown();
    void OnPictureClicked(int controlId);
    void OnAdd();
    void OnConfirm();

    FillColorRegion m_region;
    int m_nPage = 0;
    int m_nPageCount = 0;
    int m_nPictureCount = 0;
    // The materials of the shown page, in button order.
    QList<WorkRoomItem> m_items;
    MaterialPictureButtons m_aButtons{};
    CMatPicButton *m_pSelected = nullptr;
    QTreeWidget *m_wndTree;
    QPushButton *m_btnPageUp;
    QPushButton *m_btnPageDown;

protected:
    bool OnInitDialog() override;
    void OnControlNotify(int message, qint64 wParam, qint64 lParam) override;
    void reject() override;

private:
    QStringList SelectedPath() const;
    void LoadPicturePage();

    MaterialContext &m_context;
    SchemeElements *m_pScheme;
};
