/*
 * Packs a second start's arguments into a shared block and tells the running frame to fetch them.
 * handOver first turns away starts it cannot pass on, then creates and clears the block, writes
 * either a path or the launch values, and sends the message. HandOverReceiver reads the same slot
 * numbers, so both sides must change together.
 */
#include "InstanceHandOver.h"

#include "libs/sqldb/AfxMessageBox.h"
#include "platform/MessagePort.h"
#include "platform/NamedMemory.h"

#include <QFileInfo>

namespace InstanceHandOver {

namespace {

void writeSlot(NamedMemory &block, int slot, const QString &text)
{
    block.writeText(slot * SlotBytes, text, SlotUnits);
}

} // namespace

quint32 messageFor(const QStringList &arguments)
{
    return arguments.size() == 1 ? WM_OPEN_FILE_ARG : WM_OPEN_LAUNCH_ARGS;
}

Outcome handOver(WindowHandle frame, quint32 message, const QStringList &arguments,
                 const std::optional<LaunchValues> &launch)
{
    if (frame == 0 || arguments.isEmpty())
        return Outcome::NotHandedOver;
    const QString first = arguments.first();
    // A file or a folder goes over as it is; the running program opens what it can.
    const bool isPath = QFileInfo::exists(first);
    // This guarantees that launch holds a value wherever it is dereferenced below, and six
    // arguments keep the index size() - 2 in range.
    if (!isPath && (arguments.size() < 6 || !launch))
        return Outcome::NotHandedOver;
    NamedMemory block;
    if (!block.create(QLatin1String(BlockName), BlockSize)) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("Create FileMapping faied"), MB_OK);
        return Outcome::Failed;
    }
    if (!block.data()) {
        AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("Map view of file faied"), MB_OK);
        return Outcome::Failed;
    }
    // Unwritten slots must read as empty: the receiver tells a launch from a path by the empty
    // slot 6.
    std::fill(block.data(), block.data() + BlockSize, uchar(0));
    if (isPath) {
        writeSlot(block, 6, first);
    } else {
        writeSlot(block, 0, launch->databaseUser);
        writeSlot(block, 2, launch->userCode);
        writeSlot(block, 4, launch->server);
        writeSlot(block, 5, launch->catalog);
        if (launch->hasRecordValues) {
            writeSlot(block, 9, launch->tableName);
            writeSlot(block, 10, launch->columnName);
            writeSlot(block, 11, launch->fileKind);
            writeSlot(block, 12, launch->templateKey);
            writeSlot(block, 13, arguments.at(arguments.size() - 2));
        }
    }
    writeSlot(block, 8, first);
    // The block is a local object and is released on return, so the message has to be sent and not
    // posted.
    MessagePort::SendMessage(frame, message);
    return Outcome::HandedOver;
}

} // namespace InstanceHandOver
