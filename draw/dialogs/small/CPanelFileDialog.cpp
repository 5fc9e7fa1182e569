/*
 * Serves as a file dialog with room for an extra panel at its right side. The constructor sets up
 * Qt's own widget dialog, AddPanel puts a widget into its grid, and DoModal calls PrepareModal
 * before the first run.
 */
#include "CPanelFileDialog.h"

#include "libs/sqldb/MessageBoxTypes.h"

#include <QGridLayout>

CPanelFileDialog::CPanelFileDialog(bool open, const QString &defaultExtension, const QString &fileName,
                                   QWidget *parent)
    : QFileDialog(parent)
{
    // AddPanel depends on this, because it needs the grid layout of the widget dialog.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setDefaultSuffix(defaultExtension);
    if (!fileName.isEmpty())
        selectFile(fileName);
}

QStringList CPanelFileDialog::NameFiltersOf(const QString &filter)
{
    const QStringList texts = filter.split(QChar(0));
    QStringList filters;
    // An empty description ends the list, and a description without a pattern after it is dropped.
    for (int i = 0; i + 1 < texts.size() && !texts[i].isEmpty(); i += 2) {
        const QString bracketed = QStringLiteral("(%1)").arg(texts[i + 1]);
        filters << (texts[i].endsWith(bracketed) ? texts[i] : texts[i] + QLatin1Char(' ') + bracketed);
    }
    return filters;
}

void CPanelFileDialog::AddPanel(QWidget *panel)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout()))
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);
}

int CPanelFileDialog::DoModal()
{
    // The flag makes a second DoModal on the same object skip the preparation.
    if (!m_prepared) {
        m_prepared = true;
        PrepareModal();
    }
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

QString CPanelFileDialog::GetPathName() const
{
    return selectedFiles().value(0);
}
