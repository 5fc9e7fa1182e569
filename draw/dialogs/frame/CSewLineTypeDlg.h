// The sewing line type dialog (template 270): up to three lines of a stitch-line style, each
// solid, dashed or zigzag with two sizes. It keeps the template's texts. After 1102 the
// nine values hold each line's kind and sizes; after 1103 they stay -1.
#pragma once

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

class CSewLineTypeDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 270;
    static constexpr int ResultOk = 1102;
    static constexpr int ResultCancel = 1103;
    enum LineKind
    {
        Solid = 0,
        Dashed = 1,
        Zigzag = 2
    };
    struct LineValues
    {
        int kind = -1;
        int firstSize = -1;
        int secondSize = -1;
    };

    explicit CSewLineTypeDlg(QWidget *parent = nullptr);

    std::array<LineValues, 3> m_lines;

    void OnOK();
    void OnCancel();

protected:
    bool OnInitDialog() override;

private:
    struct LineControls
    {
        QComboBox *kind;
        QLabel *firstLabel;
        QLineEdit *firstSize;
        QLabel *secondLabel;
        QLineEdit *secondSize;
    };

    // Labels and edits of one line after its kind; no selection changes nothing.
    void OnKindChanged(const LineControls &line);

    std::array<LineControls, 3> m_controls;
};
