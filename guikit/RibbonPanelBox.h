// One panel of a ribbon page in one of three sizes, as ribbons shrink when their row is too
// narrow: its buttons as given (large ones with the caption under a large picture), every
// button small (picture and caption side by side, three to a column), or collapsed to one
// drop-down button that opens the panel, at its full size, under it.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QAbstractButton;
class QFrame;
class QGridLayout;
class QLabel;
class QToolButton;

enum class RibbonPanelSize
{
    Full,
    Small,
    Collapsed,
};

class RibbonPanelBox : public QWidget
{
    Q_OBJECT

public:
    RibbonPanelBox(const QString &caption, QWidget *parent = nullptr);

    // A button of the panel, in order; a large one shows its large picture at full size.
    void addButton(QAbstractButton *button, bool large, QSize largeIconSize);
    // Measures the panel in each size (after the last button, and when the style changes).
    void measure();

    RibbonPanelSize panelSize() const { return m_size; }
    void setPanelSize(RibbonPanelSize size);
    // Whether the panel gets narrower when its buttons are made small.
    bool hasLargeButtons() const;
    // The panel's width in that size.
    int widthAt(RibbonPanelSize size) const { return m_widths[int(size)]; }

    QString caption() const { return m_caption; }
    // The drop-down button of the collapsed panel (hidden in the other sizes).
    QToolButton *dropDownButton() const { return m_dropDown; }
    // The window the drop-down button opens; it holds the panel's buttons while collapsed.
    QFrame *dropDownWindow() const { return m_dropDownWindow; }
    const std::vector<QAbstractButton *> buttons() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    struct Entry
    {
        QAbstractButton *button;
        bool large;
        QSize largeIconSize;
    };

    void layOut(bool smallButtons);
    void openDropDown();

    QString m_caption;
    std::vector<Entry> m_entries;
    QWidget *m_body;
    QGridLayout *m_grid;
    QLabel *m_captionLabel;
    QToolButton *m_dropDown;
    QFrame *m_dropDownWindow;
    RibbonPanelSize m_size = RibbonPanelSize::Full;
    std::array<int, 3> m_widths{};
    int m_height = 0;
};
