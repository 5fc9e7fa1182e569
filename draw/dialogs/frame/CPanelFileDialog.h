// The program's file dialog with a panel of its own beside Qt's (non-native) dialog, the
// form the picture open and picture export dialogs share.
#pragma once

#include <QFileDialog>
#include <QStringList>

class CPanelFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // IDOK or IDCANCEL.
    int DoModal();
    QString GetPathName() const;

    // Qt's name filters of a zero-separated (description, pattern) list ended by an empty
    // text; a description that does not end with its pattern in brackets gets it.
    static QStringList NameFiltersOf(const QString &filter);

protected:
    CPanelFileDialog(bool open, const QString &defaultExtension, const QString &fileName, QWidget *parent);

    // The panel as the dialog's last column.
    void AddPanel(QWidget *panel);
    // Called once before the first modal run.
    virtual void PrepareModal() {}

private:
    // A name without extension takes the chosen filter's, as the system's dialog gives it.
    void followFilter(const QString &filter);

    bool m_prepared = false;
    QString m_defaultExtension;
};
