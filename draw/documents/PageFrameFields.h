// The page-frame controls that the new-file page and the page area dialog share: the switch
// "限定区域" (1119), the height (1312), the derived and always disabled width (1117) and the
// border (1118), in whole centimetres. Every change writes the program-wide settings at once,
// so a value typed in one is the default of the next.
#pragma once

#include <QObject>
#include <QRect>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QWidget;
struct PageFrameSettings;

class PageFrameFields : public QObject
{
    Q_OBJECT

public:
    // The numbers of the group box and of the labels beside the area, height, width and
    // border fields.
    struct LabelIds
    {
        int group, area, height, width, border;
    };

    PageFrameFields(QWidget *owner, const QString &groupTitle, const LabelIds &ids,
                    PageFrameSettings &settings, const QRect &reference);

    QGroupBox *group() const { return m_group; }
    QCheckBox *limitBox() const { return m_limitBox; }
    QLineEdit *heightEdit() const { return m_heightEdit; }
    QLineEdit *widthEdit() const { return m_widthEdit; }
    QLineEdit *borderEdit() const { return m_borderEdit; }

    // The settings into the members and controls; the width derived from the reference.
    void LoadPageFrameSettings();
    void OnPageFrameClicked();
    void OnHeightChanged();
    void OnBorderChanged();
    // The controls into the members; a text that is no whole number reads as 0.
    void ReadControls();

    int m_bLimitArea = 0;
    int m_nHeight = 0;
    int m_nWidth = 0;
    int m_nBorder = 0;

private:
    void WriteControls();
    void EnableEdits();

    PageFrameSettings &m_settings;
    const QRect &m_reference;
    QGroupBox *m_group;
    QCheckBox *m_limitBox;
    QLineEdit *m_heightEdit;
    QLineEdit *m_widthEdit;
    QLineEdit *m_borderEdit;
    bool m_writing = false;
};
