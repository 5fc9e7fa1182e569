#pragma once

#include "LocalEditTarget.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class ClientDataSet;
class ClockTimer;
class TDataModule2;
class TimerClock;

namespace qelvo::ado {
class Recordset;
}

// Opens the focused stored file of a browser list (TDetailFrm.OpenSelectedFile): files of
// the drawing programs start their program on the record; any other file is written into a
// local folder and opened in the program the desktop gives it, and the disk watchers store
// the user's saves back. Refusals are warnings that stop the operation silently.
class FileRowOpener
{
public:
    // formTexts: the data browser's form texts.
    FileRowOpener(TDataModule2 &data, const QStringList &formTexts, TimerClock &clock,
                  LocalEditTarget::Computer computer);
    ~FileRowOpener();

    // The main window takes the opened file and its sheet as the last operated ones.
    std::function<void(const QString &fileKey, const QString &sheetKey)> fileOpened = [](const QString &,
                                                                                         const QString &) {};

    // selectedCount: the rows selected in the list's view.
    void OpenSelectedFile(const ClientDataSet &list, int selectedCount);

    // How long a written folder stays excluded from the disk watchers after the open.
    static constexpr int ExclusionMilliseconds = 3000;

private:
    void editLocally(const qelvo::ado::Recordset &row);
    void writeFiles(const QString &key, const QString &target);
    void releaseLater(const QString &folder);
    QString formText(int index) const;

    TDataModule2 &m_data;
    const QStringList &m_texts;
    TimerClock &m_clock;
    LocalEditTarget::Computer m_computer;
    std::vector<std::unique_ptr<ClockTimer>> m_releases;
};
