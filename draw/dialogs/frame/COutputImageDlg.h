// The picture export's save dialog: the program's file dialog with a panel (template 1156)
// where the user picks a paper, its width and height in centimetres and an alignment, and
// sees the exported drawing laid out on that paper at the drawing's own resolution.
#pragma once

#include "CPanelFileDialog.h"

#include <QImage>

class QComboBox;
class QLineEdit;
class QWidget;

class COutputImageDlg : public CPanelFileDialog
{
    Q_OBJECT

public:
    static constexpr int PanelTemplateId = 1156;
    enum Control
    {
        PaperCombo = 1584,
        AlignCombo = 1186,
        WidthEdit = 1081,
        HeightEdit = 1117,
        PreviewArea = 1231,
        WidthLabel = 1391,
        ResolutionX = 1587,
        ResolutionY = 1118
    };
    // The child-template flag that the opener's flags carry.
    static constexpr unsigned TemplateFlag = 0x40;
    // Output sizes above this many pixels a side are not composed.
    static constexpr int MaxOutputSide = 20000;

    struct Paper
    {
        const char *name;
        const char *width;
        const char *height;
    };
    // The paper entries; the last one is the custom size, its name text 109.
    static const Paper Papers[28];

    // filter: zero-separated (description, pattern) pairs.
    COutputImageDlg(bool open, const QString &defaultExtension, const QString &fileName, unsigned flags,
                    const QString &filter, QWidget *parent = nullptr);

    // Loads the source and fills the panel; false (after the message) when there is no
    // source picture, the dialog then stays usable without preview.
    bool OnInitDialog();

    unsigned m_nFlags = 0;
    QString m_strSourcePath;
    QImage m_source;
    QImage m_output;

    // The panel's reactions.
    void OnPaperChange(int entry);
    void OnAlignChange();
    void OnSizeUpdate(const QString &text);

protected:
    void PrepareModal() override;

private:
    QWidget *MakePanel();
    QComboBox *combo(int id) const;
    QLineEdit *edit(int id) const;
    // m_output from the source at the edits' size and the chosen alignment.
    void Compose();
    void RefreshPreview();
};
