#include "ImportDialogs.h"

#include "SheetServices.h"
#include "TDataModule2.h"
#include "TExcelAwoke.h"
#include "TExcelInputPreview.h"
#include "TModelName.h"

#include <QFileDialog>
#include <QMessageBox>

using namespace Qt::StringLiterals;

QString ChooseWorkbookFile(QWidget *parent, const QString &filter)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(u"OpenDialog1"_s);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
               ? dialog.selectedFiles().first()
               : QString();
}

TExcel::Hooks ImportDialogHooks(const SheetServices &services, QWidget *parent,
                                const QList<ImportViewColumn> &view)
{
    TExcel::Hooks hooks;
    hooks.chooseFile = [parent] {
        QFileDialog dialog(parent);
        dialog.setObjectName(u"FileDialog"_s);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(u"Excel (*.xls *.xlsx *.XLS *.XLSX)"_s);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    };
    hooks.ruleDialog = [&services, parent](const ImportRuleSetup &setup, ImportChoices &choices) {
        TExcelAwoke dialog(services.data, services.sys, setup, parent);
        const QString form = setup.rules.isEmpty() ? QString() : setup.rules.first().formName;
        const QString table = setup.rules.isEmpty() ? QString() : setup.rules.first().tableName;
        dialog.askTemplateName = [&services, &dialog, form, table] {
            TModelName names(services.data, services.sys, form, table, &dialog);
            return names.exec() == QDialog::Accepted ? names.name() : QString();
        };
        dialog.askOverwrite = [&dialog](const QString &text) {
            return QMessageBox::question(&dialog, dialog.windowTitle(), text,
                                         QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
        };
        if (dialog.exec() != QDialog::Accepted)
            return false;
        choices = dialog.choices();
        return true;
    };
    hooks.preview = [&services, parent, view](ClientDataSet &target) {
        TExcelInputPreview preview(services.data.formLanguage(), target, view, {}, parent);
        return preview.exec() == QDialog::Accepted;
    };
    hooks.askOkCancel = [parent](const QString &text) {
        return QMessageBox::question(parent, QString(), text, QMessageBox::Ok | QMessageBox::Cancel) ==
               QMessageBox::Ok;
    };
    return hooks;
}
