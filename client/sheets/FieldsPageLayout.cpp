#include "FieldsPageLayout.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

QPushButton *LayOutFieldsPage(QWidget &page, QDialog &dialog, QLayout *fields, const QString &okName,
                              const QString &cancelName, const QString &okText, const QString &cancelText)
{
    auto *ok = new QPushButton(okText, &page);
    ok->setObjectName(okName);
    ok->setDefault(true);
    auto *cancel = new QPushButton(cancelText, &page);
    cancel->setObjectName(cancelName);
    cancel->setAutoDefault(false);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);
    return ok;
}
