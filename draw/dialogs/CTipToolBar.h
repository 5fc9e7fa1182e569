// The main frame's tool bars: the tooltip and the description of a button come by command
// number from the language texts ("description\ntooltip", the last "\n" parts them), and a
// double click into the bar's zoom box toggles the tool view's actual size.
#pragma once

#include <QToolBar>

#include <functional>

class CTipToolBar : public QToolBar
{
    Q_OBJECT

public:
    // The control number of the zoom box that the frame puts on its first tool bar.
    static constexpr int ZoomBoxControl = 32875;

    explicit CTipToolBar(QWidget *parent = nullptr);
    ~CTipToolBar() override;

    // The tooltip part of a command text: after the last "\n", the whole text without one.
    static QString TipPart(const QString &text);
    // The description part: before the last "\n", empty without one.
    static QString DescriptionPart(const QString &text);

    // The command number of the button under the point (0 for a button without one), or -1
    // when it shows no tooltip; tip and description filled when given.
    int OnToolHitTest(const QPoint &point, QString *tip = nullptr, QString *description = nullptr) const;

    // The kit's switches: tooltips at all, shortcut keys in them, and the command numbers of
    // the user tools (first > last for none).
    bool m_bToolTips = true;
    bool m_bShowShortcuts = true;
    int m_nFirstUserTool = 1;
    int m_nLastUserTool = 0;
    // Runs on a double click inside the bar while the zoom box has the focus.
    std::function<void()> m_onZoomBoxDoubleClick;

    // Marks an action as a user button: its own text is its tooltip.
    static void SetUserButton(QAction *action, bool user);

protected:
    bool event(QEvent *event) override;

private:
    QObject *m_zoomFilter;
};
