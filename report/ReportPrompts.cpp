/*
 * Puts the questions through Qt's modal boxes and file dialogs, so a call returns only once the
 * user has decided. Closing a box or dialog without choosing counts as declining: false, Cancel or
 * an empty path.
 */
#include "ReportPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

bool QtReportPrompts::ask(QWidget *parent, const QString &text, Buttons buttons)
{
    // The declining button is also the default, so a hasty Enter does not confirm.
    const QMessageBox::StandardButton no = buttons == Buttons::YesNo ? QMessageBox::No : QMessageBox::Cancel;
    return QMessageBox::question(parent, QString(), QStringLiteral("\n") + text, QMessageBox::Yes | no, no) ==
           QMessageBox::Yes;
}

ReportPrompts::Choice QtReportPrompts::choose(QWidget *parent, const QString &text)
{
    switch (QMessageBox::question(parent, QString(), QStringLiteral("\n") + text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Choice::Yes;
    case QMessageBox::No:
        return Choice::No;
    // Escape and closing the box arrive here too, as Cancel.
    default:
        return Choice::Cancel;
    }
}

QString QtReportPrompts::openFile(QWidget *parent, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

QString QtReportPrompts::saveFile(QWidget *parent, const QString &proposedPath, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, QString(), proposedPath, filter);
}
