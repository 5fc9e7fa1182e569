#pragma once
// The session of a user in a process of its own (a second user, a saver to be killed) on the
// test's database: a data module with both catalogs open, boxes recorded, questions answered
// Yes, and the program-wide data module and service object set to it.
#include "NeighbourWindows.h"
#include "RecordingBoxPresenter.h"
#include "SheetServices.h"
#include "TDataModule2.h"
#include "TSysMgr.h"

#include "platform/ado/Connection.h"

#include <QTemporaryDir>

#include <memory>

class SheetSession
{
public:
    SheetSession()
    {
        TDataModule2::StartOptions options;
        options.programFolder = m_folder.path();
        options.programPath = m_folder.filePath(QStringLiteral("Stylewise"));
        m_data = std::make_unique<TDataModule2>(options, boxes);
    }
    ~SheetSession() { SetDataModule2(nullptr); }
    SheetSession(const SheetSession &) = delete;
    SheetSession &operator=(const SheetSession &) = delete;

    // Empty when both catalogs opened, else the reason.
    QString open(const QString &mainCatalog, const QString &pictureCatalog, const QString &user)
    {
        if (!m_data->ADOConnection1().open(mainCatalog))
            return m_data->ADOConnection1().errorText();
        if (!m_data->ADOConnection2().open(pictureCatalog))
            return m_data->ADOConnection2().errorText();
        m_data->DBName = QStringLiteral("Brisk");
        m_data->cUserCode = user;
        SetDataModule2(m_data.get());
        SysMgr().messageDisplay().setBoxPresenter(boxes);
        SysMgr().SetLanguageArr();
        return {};
    }
    TDataModule2 &data() { return *m_data; }
    SheetServices services()
    {
        const auto yes = [](QWidget *, const QString &) { return true; };
        return {*m_data, SysMgr(), Neighbours(), yes, yes};
    }

    RecordingBoxPresenter boxes;

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TDataModule2> m_data;
};
