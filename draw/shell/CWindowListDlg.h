// The window list of the drawing area (command 32823): the open drawings' windows of every
// tab group by title, several at once for saving and closing, one to bring to the front.
#pragma once

#include <QDialog>
#include <QSet>

class QListWidget;
class DrawingArea;
class QMdiSubWindow;
class QPushButton;

class CWindowListDlg : public QDialog
{
    Q_OBJECT

public:
    CWindowListDlg(DrawingArea &area, QWidget *parent = nullptr);

    QListWidget *windowList() const { return m_list; }
    QPushButton *activateButton() const { return m_activate; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *closeWindowsButton() const { return m_closeWindows; }

    // Brings the one chosen window to the front and closes the list.
    void OnActivate();
    // Saves the drawing of each chosen window.
    void OnSave();
    // Closes each chosen window (each asks its own question); the list shows those left.
    void OnCloseWindows();

private:
    void Fill();
    QList<QMdiSubWindow *> Chosen() const;
    void UpdateButtons();

    DrawingArea &m_area;
    QListWidget *m_list;
    QPushButton *m_activate;
    QPushButton *m_save;
    QPushButton *m_closeWindows;
    QSet<const QMdiSubWindow *> m_closed;
};
