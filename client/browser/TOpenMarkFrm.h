#pragma once

#include <QDialog>
#include <QStringList>

class QToolBar;
class QToolButton;

// The marker-program chooser: one large button per marker-file type ("caption=program"); a
// click starts the program registered for the type's extension, asking for it first when
// none is registered or the registered file is gone.
class TOpenMarkFrm final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ButtonWidth = 110;

    TOpenMarkFrm(const QString &programFolder, QWidget *parent = nullptr);

    // One "caption=program" entry per type, in order.
    QStringList programs;
    // A button whose caption contains it is drawn highlighted.
    QString highlightText;

    QList<QToolButton *> buttons() const;
    void StartProgram(QToolButton *button);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QString m_programFolder;
    QToolBar *m_bar;
};

// Installs the chooser as the record routines' chooseMarkerProgram.
void InstallMarkerProgramChooser(QWidget *owner);
