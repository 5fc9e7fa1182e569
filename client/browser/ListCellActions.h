#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ClientDataSet;
class TDataModule2;

// What a click or a double-click on a cell of the data browser's file list (ADOQuery3) and
// sheet list (Qry_Template) does, by the cell's column or card row name. Refusals are
// warnings that stop the operation silently.
class ListCellActions
{
public:
    // formTexts: the data browser's form texts.
    ListCellActions(TDataModule2 &data, const QStringList &formTexts, ClientDataSet &files,
                    ClientDataSet &sheets);

    // After a grading mark: the browser refreshes its list and comes back to the file.
    std::function<void(const QString &fileKey)> refreshFilesAt = [](const QString &) {};
    // After a new attachment preview picture: the sheet page again, at the sheet.
    std::function<void(const QString &sheetKey)> reloadSheetsAt = [](const QString &) {};

    void fileCellClicked(const QString &name);
    void sheetCellClicked(const QString &name);
    // A double-click on a picture row of a card; false for the other rows, which open the
    // file or edit the sheet.
    bool fileCardDoubleClicked(const QString &name);
    bool sheetCardDoubleClicked(const QString &name);

    // "当前板单已锁定审核,无法继续操作".
    static const QString SheetLockedText;

private:
    QString formText(int index) const { return m_texts.value(index); }
    QString file(const char *field) const;
    QString sheet(const char *field) const;
    void needFileRow() const;
    void markGraded();
    void openSheetDrawing(const QString &name, const QString &kind, const char *keyField);
    void addAccessoryPreview();
    void showSheetPicture(const char *keyField, const QString &table, const QString &field,
                          const QString &missingText);

    TDataModule2 &m_data;
    const QStringList &m_texts;
    ClientDataSet &m_files;
    ClientDataSet &m_sheets;
};
