// The picture open dialog: the program's file dialog with a panel (template 235) that shows
// the selected picture and tells its type, size and whether it can be a style picture.
#pragma once

#include "CPanelFileDialog.h"

#include <QImage>

class QLineEdit;
class QWidget;

class COpenJPGDlg : public CPanelFileDialog
{
    Q_OBJECT

public:
    static constexpr int PanelTemplateId = 235;
    static constexpr int PictureAreaId = 1043;
    enum FactEdit
    {
        TypeEdit = 1036,
        WidthEdit = 1037,
        HeightEdit = 1038,
        SizeEdit = 1039,
        UsableEdit = 1040
    };
    // The panel's own flags added to the caller's: explorer style, child template, hook and
    // hidden read-only box.
    static constexpr unsigned PanelFlags = 0x80000 | 0x40 | 0x20 | 0x4;

    // The built-in filter: (description, pattern) pairs, each text ended by a zero character
    // and the list by an empty text. Callers pass it from one of its entries on, so that
    // their type comes first.
    static QString BuiltInFilter(int firstEntry = 0);

    // An empty filter offers the built-in one.
    COpenJPGDlg(bool open, const QString &defaultExtension, const QString &fileName, unsigned flags,
                const QString &filter, QWidget *parent = nullptr);

    unsigned m_nFlags = 0;
    // The picture shown in the preview area, stretched over it.
    QImage m_preview;

    // A change of the selected file.
    void OnSelectionChange(const QString &path);

private:
    QWidget *MakePanel();
    QLineEdit *factEdit(int id) const;

    QWidget *m_pictureArea = nullptr;
};
