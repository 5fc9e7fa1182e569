// The new-file page of File > New (template 532 "新建文件"): the kind of the new file, a
// blank drawing (0), a style drawing (1) or a template file (2), and the page frame. After OK
// the sheet's caller makes the chosen kind (CreateChosenKind) and hands the page frame to the
// drawing (ApplyPageFrame).
#pragma once

#include "CTaskSheetPage.h"

#include <QList>

class CSketchloomApp;
class PageFrameFields;
class QRadioButton;

class CDaoNewFile : public CTaskSheetPage
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 532;
    // The kind this page gives its sheet when it becomes active.
    static constexpr int PageKind = 2;
    enum Kind
    {
        BlankDrawing,
        StyleDrawing,
        TemplateFile,
    };
    // The radio buttons in kind order; the last three stay hidden and disabled.
    static constexpr int KindButtons[] = {1310, 1311, 1186, 1187, 1188, 1189};

    explicit CDaoNewFile(CSketchloomApp &app, QWidget *parent = nullptr);

    // Kind 2 and the caption "新建文件" for the sheet.
    void OnSetActive() override;
    void CreateChosenKind();
    void ApplyPageFrame();
    // The kind from the radio buttons.
    void ReadKind();

    PageFrameFields &pageFrame() const { return *m_pageFrame; }
    QRadioButton *kindButton(int kind) const { return m_kindButtons.value(kind); }

    // -1 until the page is initialised.
    int m_nKind = -1;

protected:
    void OnInitDialog() override;

private:
    void CreateStyleDrawing();

    CSketchloomApp &m_app;
    PageFrameFields *m_pageFrame;
    QList<QRadioButton *> m_kindButtons;
};
