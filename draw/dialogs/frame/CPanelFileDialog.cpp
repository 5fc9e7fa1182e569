#include "CPanelFileDialog.h"

#include "libs/sqldb/MessageBoxTypes.h"

#include <QGridLayout>
#include <QRegularExpression>

CPanelFileDialog::CPanelFileDialog(bool open, const QString &defaultExtension, const QString &fileName,
                                   QWidget *parent)
    : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setDefaultSuffix(defaultExtension);
    if (!fileName.isEmpty())
        selectFile(fileName);
    connect(this, &QFileDialog::filterSelected, this,
            [this](const QString &filter) { followFilter(filter); });
}

void CPanelFileDialog::followFilter(const QString &filter)
{
    // "Emf file (*.emf)": a name typed without extension gets ".emf"; "*.*" keeps the default.
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    if (match.hasMatch())
        setDefaultSuffix(match.captured(1));
    else if (!m_defaultExtension.isNull())
        setDefaultSuffix(m_defaultExtension);
}

QStringList CPanelFileDialog::NameFiltersOf(const QString &filter)
{
    const QStringList texts = filter.split(QChar(0));
    QStringList filters;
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
    if (!m_prepared) {
        m_prepared = true;
        m_defaultExtension = defaultSuffix();
        PrepareModal();
        followFilter(selectedNameFilter());
    }
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

QString CPanelFileDialog::GetPathName() const
{
    return selectedFiles().value(0);
}
