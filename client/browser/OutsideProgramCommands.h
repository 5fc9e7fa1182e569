#pragma once

#include "PatternFileDownload.h"
#include "platform/DrawingSecretHandOver.h"

#include <QString>
#include <QStringList>

#include <functional>

class TDataModule2;

// The data browser's commands that hand work to other programs: the marker from selected
// pattern files (written into the work folder, then the marker program), printing a sheet
// through the report program, the help program and the messenger link.
class OutsideProgramCommands
{
public:
    // What the commands take from the main window: its work folder and download lists.
    struct Context
    {
        QString *workFolder = nullptr;
        DownloadedKeyLists lists;
        // The browser's refresh (after a selected row turned out to be gone).
        std::function<void()> refresh;
    };

    OutsideProgramCommands(TDataModule2 &data, QStringList formTexts, Context context);

    // N6: writes the selected rows that qualify into the work folder and starts the marker
    // program of markerExtension; refused rows are listed.
    void MakeMarkerFromFiles(const QStringList &selectedKeys, const QString &fileExtension,
                             const QString &markerExtension);
    // btn_Print in the given function with the current sheet's key (empty: none).
    void Print(int function, const QString &sheetKey);
    // btn_Teaching: the help program, else the help address in the desktop's browser.
    void OpenHelp();
    // Whether there is a help program or a help address.
    bool CanOpenHelp() const;
    // btn_QQ: the support chat link in the desktop's browser.
    void OpenMessenger();
    // dxBarLargeButton5: the home page (setting HomePage of section Links; empty: none) in
    // the desktop's browser.
    QString HomePage() const;
    void OpenHomePage();

    // Settings of the client's settings file, section Links.
    static constexpr const char *LinksSection = "Links";
    static constexpr const char *HelpProgram = "Wayfind";

private:
    QString workFolderOrAsk();
    QString helpProgram() const;

    TDataModule2 &m_data;
    QStringList m_texts;
    Context m_context;
    DrawingSecretHandOver m_reportSecrets;
};
