#pragma once

#include "SheetServices.h"

#include <QDialog>
#include <QStringList>
#include <QVariantList>

#include <memory>

class ClientDataSet;
class QTableView;

// "关联的CAD文件": the stored drawing files of a sheet or a marker file. "转到" sends the data
// browser to the current file (closing with its name and key), "查看" opens it: a ".qof" file
// in its program with the drawing program's command line, any other written to the view
// folder and opened by the desktop, and logged.
class TAssociatedFileFrm : public QDialog
{
    Q_OBJECT
public:
    TAssociatedFileFrm(const SheetServices &services, const QString &statement, const QVariantList &values,
                       QWidget *parent = nullptr);
    ~TAssociatedFileFrm() override;

    ClientDataSet &Qry_File() const { return *m_files; }
    QString chosenName() const { return m_name; }
    QString chosenKey() const { return m_key; }
    // The grid's first button column: the data browser to the current file.
    void LocateClick();
    // The second button column: the current file opened.
    void ViewClick();

    QStringList Ary_Txt;

private:
    void viewFile();

    SheetServices m_services;
    std::unique_ptr<ClientDataSet> m_files;
    QTableView *m_grid;
    QString m_name;
    QString m_key;
};
