/*
 * Ties menu items and bar buttons of the browser to the commands that start outside programs. The
 * marker item has two stages that belong together: opening Popup_Main fits it to the current file
 * and stores the marker extension in its tool tip, and triggering it reads that tool tip back and
 * sends the selected files' keys to the command. The other buttons call their command directly,
 * with the current row's key where one is needed.
 */
#include "DetailFrmOutsidePrograms.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "ClientMessages.h"
#include "DetailFrmControls.h"
#include "MarkerFileTypes.h"
#include "MessageFormat.h"
#include "PrintOutput.h"
#include "SilentStop.h"
#include "TDetailFrm.h"
#include "TSysMgr.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Null when the menu has no such item; the callers test for it.
QAction *markerItem(const TDetailFrm &window)
{
    return window.controls().Popup_Main->findChild<QAction *>(u"N6"_s);
}

} // namespace

// The commands take their context at construction, so the refresh callback is put into it by a
// lambda called at once inside the initializer list, before the context is moved on.
DetailFrmOutsidePrograms::DetailFrmOutsidePrograms(TDetailFrm &window, TDataModule2 &data,
                                                   OutsideProgramCommands::Context context)
    : QObject(&window), m_window(window), m_commands(data, window.Ary_Txt, [&]() {
          context.refresh = [&window] { SendClientMessage(&window, WM_BROWSER_REFRESH); };
          return std::move(context);
      }())
{
    const DetailFrmControls &c = window.controls();
    const auto run = [](auto command) { return [command] { RunUserOperation(command); }; };
    connect(c.Popup_Main, &QMenu::aboutToShow, this, &DetailFrmOutsidePrograms::PrepareMarkerItem);
    if (QAction *marker = markerItem(window))
        connect(marker, &QAction::triggered, this, run([this] { MarkerFromSelectedFiles(); }));
    if (QAction *output = c.Popup_Main->findChild<QAction *>(u"N_Output"_s))
        connect(output, &QAction::triggered, this, run([this] {
                    ClientDataSet &files = m_window.ADOQuery3();
                    // A negative record number means that the list has no current row, so there is
                    // no key to read.
                    if (files.recNo() < 0)
                        SysMgr().RefuseWith(SysMgr().Text(58));
                    OutputFileForPrint(files.field(u"MID"_s).toText());
                }));
    // Printing is passed on even without a current sheet; the command then gets an empty key along
    // with the function number.
    connect(c.btn_Print, &QToolButton::clicked, this, run([this] {
                ClientDataSet &sheets = m_window.Qry_Template();
                m_commands.Print(m_window.currentFunction(),
                                 sheets.recNo() >= 0 ? sheets.field(u"MID"_s).toText() : QString());
            }));
    connect(c.btn_Teaching, &QToolButton::clicked, this, run([this] { m_commands.OpenHelp(); }));
    connect(c.btn_QQ, &QToolButton::clicked, this, run([this] { m_commands.OpenMessenger(); }));
    connect(c.dxBarLargeButton5, &QToolButton::clicked, this, run([this] { m_commands.OpenHomePage(); }));
    // Without a help program or address, and without a home page, there is nothing to open.
    c.btn_Teaching->setEnabled(m_commands.CanOpenHelp());
    c.dxBarLargeButton5->setEnabled(!m_commands.HomePage().isEmpty());
}

// First puts the item into its hidden state, then shows it again only if the current file's
// extension has a marker type. Each early return thus leaves nothing over from the file the menu
// was opened on before.
void DetailFrmOutsidePrograms::PrepareMarkerItem()
{
    QAction *marker = markerItem(m_window);
    if (!marker)
        return;
    const ClientDataSet &files = m_window.ADOQuery3();
    const bool hasRow = files.recNo() >= 0;
    marker->setEnabled(hasRow);
    marker->setToolTip(QString());
    marker->setIcon(QIcon());
    marker->setVisible(false);
    if (!hasRow)
        return;
    const MarkerFileType type = MarkerFileType::of(files.field(u"cFileExt"_s).toText());
    if (type.extension.isEmpty())
        return;
    marker->setText(FormatMessage(SysMgr().Text(103), {type.type}));
    // The tool tip is more than a hint: MarkerFromSelectedFiles passes it to the command as the
    // marker extension.
    marker->setToolTip(type.extension);
    marker->setVisible(true);
}

// Uses what PrepareMarkerItem left in the item, so an item still hidden means there is no valid
// extension and nothing is done.
void DetailFrmOutsidePrograms::MarkerFromSelectedFiles()
{
    QAction *marker = markerItem(m_window);
    const ClientDataSet &files = m_window.ADOQuery3();
    if (!marker || !marker->isVisible() || files.recNo() < 0)
        return;
    QStringList keys;
    const int mid = files.fieldIndex(u"MID"_s);
    for (const int row : m_window.controls().cxGrid1->selectedRows())
        keys << files.value(row, mid).toString();
    // Keys come from all selected rows, but the file extension from the current row alone; it
    // stands for the whole selection.
    m_commands.MakeMarkerFromFiles(keys, files.field(u"cFileExt"_s).toText(), marker->toolTip());
}
