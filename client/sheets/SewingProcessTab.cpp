/*
 * Shows and edits the sewing notes of the editor's sheet beside its work-up drawing. Showing the
 * tab opens the drawing first and then the notes, because the notes' query needs the drawing's
 * key. New and Edit put a row of m_notes into edit state and open the panel; Save moves the
 * panel's text into the row and posts it through m_stamp, and Cancel drops the row's changes.
 * SetWorkUpEditState keeps buttons, grid and panel in step, and the enabled Save button is read
 * back as the sign that a note is being edited.
 */
#include "SewingProcessTab.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "KeyText.h"
#include "NeighbourWindows.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "UserAccountStore.h"
#include "platform/ado/Connection.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The list leaves out iImage, so the full pictures are not fetched with the notes; a double click
// reads the one it needs.
const QString NoteColumns =
    u"MID, LID, cType, iSerialNo, cContent, iMinPicture, cBranchCode, cMaker, tMakeDate"_s;

// The label is cleared first, so missing or unreadable bytes leave it blank. The picture is
// fitted, keeping its proportions, into the label's size held between 32 and 600 a side: a label
// of 900 by 110 gives a box of 600 by 110, and a picture of 1200 by 800 becomes 165 by 110.
void showScaled(QLabel *label, const QByteArray &bytes)
{
    label->clear();
    QPixmap pixmap;
    if (!bytes.isEmpty() && pixmap.loadFromData(bytes))
        label->setPixmap(pixmap.scaled(label->size().boundedTo(QSize(600, 600)).expandedTo(QSize(32, 32)),
                                       Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

} // namespace

// m_stamp is handed m_notes, which works because the class declares m_notes before it: members are
// initialised in the order of their declaration.
SewingProcessTab::SewingProcessTab(TSizeFrm &editor, QWidget *page)
    : QObject(page), m_editor(editor), m_notes(new ClientDataSet(this)), m_drawing(new ClientDataSet(this)),
      m_stamp(editor, u"WorkUpGuide"_s, u"缝制工艺"_s, m_notes)
{
    qelvo::ado::Connection &connection = editor.services().data.ADOConnection1();
    m_notes->setObjectName(u"ADOQuery2"_s);
    m_notes->setConnection(&connection);
    m_drawing->setObjectName(u"Qry_WorkUpPicture"_s);
    m_drawing->setConnection(&connection);

    m_bar = new QToolBar(page);
    m_bar->setObjectName(u"ToolBar5"_s);
    m_bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const QList<std::tuple<QString, QString, void (SewingProcessTab::*)()>> commands{
        {u"tb_New_WorkUpGuide"_s, u"新增"_s, &SewingProcessTab::tb_New_WorkUpGuideClick},
        {u"tb_Edit_WorkUpGuide"_s, u"编辑"_s, &SewingProcessTab::tb_Edit_WorkUpGuideClick},
        {u"tb_Del_WorkUpGuide"_s, u"删除"_s, &SewingProcessTab::tb_Del_WorkUpGuideClick},
        {u"tb_Save_WorkUpGuide"_s, u"保存"_s, &SewingProcessTab::tb_Save_WorkUpGuideClick},
        {u"tb_Cancel_WorkUpGuide"_s, u"取消"_s, &SewingProcessTab::tb_Cancel_WorkUpGuideClick}};
    for (const auto &[name, caption, handler] : commands) {
        QAction *action = m_bar->addAction(caption);
        action->setObjectName(name);
        // The handler is captured by copy, since the list it comes from is gone when the
        // constructor ends. RunUserOperation surrounds the call because the handlers can stop
        // midway on a refusal or a database error.
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            RunUserOperation([this, handler = handler] { (this->*handler)(); });
        });
    }

    auto *splitter = new QSplitter(Qt::Horizontal, page);
    splitter->setObjectName(u"Splitter_WorkUp"_s);
    auto *notesSide = new QWidget(splitter);
    m_grid = new DataSetGrid(m_notes, u"cxGrid17DBCardView1"_s,
                             {{u"iSerialNo"_s, u"序号"_s, 50}, {u"cContent"_s, u"描述"_s, 260}}, notesSide);
    connect(m_grid, &DataSetGrid::rowDoubleClicked, this,
            [this] { RunUserOperation([this] { cxGrid17DBCardView1CellDblClick(); }); });
    connect(m_notes, &ClientDataSet::currentChanged, this, [this] { showNote(); });
    m_thumbnail = new QLabel(notesSide);
    m_thumbnail->setObjectName(u"NoteThumbnail"_s);
    m_thumbnail->setFixedHeight(110);
    m_thumbnail->setAlignment(Qt::AlignCenter);
    m_panel = new QWidget(notesSide);
    m_panel->setObjectName(u"Panel2"_s);
    auto *form = new QFormLayout(m_panel);
    m_serial = new QLineEdit(m_panel);
    m_serial->setObjectName(u"iSerialNo"_s);
    m_serial->setValidator(new QIntValidator(m_serial));
    m_content = new QPlainTextEdit(m_panel);
    m_content->setObjectName(u"cxDBMemo1"_s);
    m_content->setFixedHeight(80);
    auto *required = new QLabel(u"*"_s, m_panel);
    required->setToolTip(u"此为必填项目"_s);
    required->setStyleSheet(u"color: red"_s);
    auto *contentRow = new QHBoxLayout;
    contentRow->addWidget(m_content, 1);
    contentRow->addWidget(required, 0, Qt::AlignTop);
    form->addRow(u"序号："_s, m_serial);
    form->addRow(u"描述："_s, contentRow);
    auto *notesLayout = new QVBoxLayout(notesSide);
    notesLayout->setContentsMargins(0, 0, 0, 0);
    notesLayout->addWidget(m_grid, 1);
    notesLayout->addWidget(m_thumbnail);
    notesLayout->addWidget(m_panel);
    m_drawingPicture = new QLabel(splitter);
    m_drawingPicture->setObjectName(u"ImageEnDBView_WorkUp"_s);
    m_drawingPicture->setAlignment(Qt::AlignCenter);
    m_drawingPicture->setFrameShape(QFrame::StyledPanel);
    // A QLabel has no signal for a double click, so this object watches the label's events.
    m_drawingPicture->installEventFilter(this);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({360, 500});

    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_bar);
    layout->addWidget(splitter, 1);
    // Comes last because it needs the actions, the panel and the grid made above.
    SetWorkUpEditState(true);
}

SewingProcessTab::~SewingProcessTab() = default;

// Searches the tool bar's children by object name, so the names given in the constructor must
// match those used here; an unknown name gives null.
QAction *SewingProcessTab::command(const QString &name) const
{
    return m_bar->findChild<QAction *>(name);
}

QString SewingProcessTab::sheetKey() const
{
    return m_editor.SheetMID;
}

void SewingProcessTab::cxTabSheet2Show()
{
    m_drawingPicture->setToolTip(m_editor.Ary_Txt.value(25));
    // Without a sheet key there are no stored rows to ask for. Both data sets are closed so that
    // nothing of the previous sheet stays behind, and showNote then blanks the thumbnail.
    if (sheetKey().isEmpty()) {
        m_drawing->close();
        m_notes->close();
        showScaled(m_drawingPicture, {});
        showNote();
        return;
    }
    DataSetOrStop(
        *m_drawing,
        m_drawing->open(u"SELECT MID, iImage FROM TBX_File WHERE LID = ? AND cFileType = 'WorkUp' AND "
                        "cType = 'Draw'"_s,
                        QVariantList{sheetKey()}));
    showScaled(m_drawingPicture,
               m_drawing->recNo() >= 0 ? m_drawing->field(u"iImage"_s).value().toByteArray() : QByteArray());
    LoadWorkUpGuide();
}

void SewingProcessTab::LoadWorkUpGuide()
{
    m_notes->close();
    // The stamp is read before the query and told of the rows after it; keep the two calls on
    // these sides of the open.
    m_stamp.read();
    // Without a drawing this key stays empty, and the query's test on LID then keeps notes without
    // an owner from being taken for the drawing's.
    const QString drawing =
        m_drawing->isActive() && m_drawing->recNo() >= 0 ? m_drawing->field(u"MID"_s).toText() : QString();
    // The sheet's own notes are always listed; the drawing's join them when there is one.
    const bool opened = m_notes->open(u"SELECT %1 FROM WorkUpGuide WHERE LID = ? OR (COALESCE(cType, '') = "
                                      u"'WorkUp' AND COALESCE(LID, '') <> '' "
                                      "AND LID = ?) ORDER BY iSerialNo"_s.arg(NoteColumns),
                                      QVariantList{sheetKey(), drawing});
    DataSetOrStop(*m_notes, opened);
    m_stamp.rowsRead();
    showNote();
}

// True means browsing, false means a note is open in the panel. The New button is not switched
// here, so tb_New_WorkUpGuideClick has to deal with a note that is still open. The grid is
// disabled during editing, which keeps the user from moving to another row in it.
void SewingProcessTab::SetWorkUpEditState(bool browse)
{
    command(u"tb_Edit_WorkUpGuide"_s)->setEnabled(browse);
    command(u"tb_Del_WorkUpGuide"_s)->setEnabled(browse);
    command(u"tb_Save_WorkUpGuide"_s)->setEnabled(!browse);
    command(u"tb_Cancel_WorkUpGuide"_s)->setEnabled(!browse);
    m_panel->setVisible(!browse);
    m_grid->setEnabled(browse);
}

void SewingProcessTab::showNote()
{
    const bool current = m_notes->isActive() && m_notes->recNo() >= 0;
    showScaled(m_thumbnail, current ? m_notes->field(u"iMinPicture"_s).value().toByteArray() : QByteArray());
}

void SewingProcessTab::showInPanel()
{
    m_serial->setText(m_notes->field(u"iSerialNo"_s).toText());
    m_content->setPlainText(m_notes->field(u"cContent"_s).toText());
}

void SewingProcessTab::refuseWithoutNotes()
{
    if (!m_notes->isActive() || m_notes->recordCount() == 0)
        m_editor.services().sys.RefuseWith(m_editor.Ary_Txt.value(34));
}

void SewingProcessTab::tb_New_WorkUpGuideClick()
{
    m_editor.CheckSheetUnlocked();
    // A note still open in the panel is saved before the next one begins; if that save is refused,
    // the stop keeps the new row from being started.
    if (command(u"tb_Save_WorkUpGuide"_s)->isEnabled())
        SaveWorkUpGuide();
    // The condition is never true, so this query brings the columns without any row and lets a
    // note be appended even if none were loaded.
    if (!m_notes->isActive())
        DataSetOrStop(*m_notes, m_notes->open(u"SELECT %1 FROM WorkUpGuide WHERE 1 = 0"_s.arg(NoteColumns)));
    SetWorkUpEditState(false);
    TDataModule2 &data = m_editor.services().data;
    m_notes->append();
    m_notes->setFieldValue(u"MID"_s, NewGuidText());
    m_notes->setFieldValue(u"LID"_s, sheetKey());
    m_notes->setFieldValue(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    m_notes->setFieldValue(u"cType"_s, u"WorkUp"_s);
    m_notes->setFieldValue(u"cMaker"_s, data.cUserCode);
    m_notes->setFieldValue(u"tMakeDate"_s, data.ADOConnection1().serverTimeText());
    m_serial->clear();
    m_content->clear();
    m_content->setFocus();
}

void SewingProcessTab::tb_Edit_WorkUpGuideClick()
{
    refuseWithoutNotes();
    m_editor.CheckSheetUnlocked();
    m_notes->edit();
    showInPanel();
    SetWorkUpEditState(false);
}

void SewingProcessTab::tb_Del_WorkUpGuideClick()
{
    refuseWithoutNotes();
    m_editor.CheckSheetUnlocked();
    const SheetServices &services = m_editor.services();
    if (!services.askYesCancel(&m_editor, u"\r\n"_s + services.sys.DeletedConfirm()))
        return;
    // The deletion runs inside the stamp's write; when that reports false, the notice of success
    // is left out.
    if (!m_stamp.write({m_stamp.deletedRow()}, [this] { DataSetOrStop(*m_notes, m_notes->deleteRecord()); }))
        return;
    showNote();
    services.sys.SuccessMSNPop(m_editor.Ary_Txt.value(29));
}

// Shared by Save and New. It returns only when the note has been posted; refusals and failures
// leave through a stop, so the callers need no result.
void SewingProcessTab::SaveWorkUpGuide()
{
    const QString content = m_content->toPlainText();
    if (content.trimmed().isEmpty()) {
        if (m_editor.isVisible() && m_editor.cxPageControl1()->currentIndex() == TSizeFrm::SewingProcess &&
            m_panel->isVisible())
            m_content->setFocus();
        m_editor.services().sys.RefuseWith(u"缝制工艺描述不能为空,请输入"_s);
    }
    bool number = false;
    // toInt fails for an empty box, a lone minus sign or a number beyond int, and the note then
    // gets a null number: 12 is stored as 12, an empty box as null. The description was tested
    // trimmed but is stored with its spaces.
    const int serial = m_serial->text().toInt(&number);
    m_notes->setFieldValue(u"iSerialNo"_s, number ? QVariant(serial) : QVariant());
    m_notes->setFieldValue(u"cContent"_s, content);
    // The typed values must be in the row before this call, because the post writes the row and
    // keepTypedNote fills the panel from it again.
    if (!m_stamp.write(
            m_stamp.pendingRows(), [this] { PostOrStop(*m_notes); }, [this] { keepTypedNote(); }))
        StopSilently();
    SetWorkUpEditState(true);
}

// Follows the row's state after the failed write: a row still in edit refills the panel and keeps
// it open, while one no longer in edit returns the tab to browsing.
void SewingProcessTab::keepTypedNote()
{
    const bool editing = m_notes->isEditing();
    if (editing)
        showInPanel();
    SetWorkUpEditState(!editing);
}

void SewingProcessTab::tb_Save_WorkUpGuideClick()
{
    SaveWorkUpGuide();
}

void SewingProcessTab::tb_Cancel_WorkUpGuideClick()
{
    m_notes->cancel();
    SetWorkUpEditState(true);
    showNote();
}

// Asks the database for the full picture by the note's key. A note whose record is gone, or one
// without a picture, opens nothing.
void SewingProcessTab::cxGrid17DBCardView1CellDblClick()
{
    if (!m_notes->isActive() || m_notes->recNo() < 0)
        return;
    qelvo::ado::Recordset picture = SelectOrStop(m_editor.services().data.ADOConnection1(),
                                                 u"SELECT iImage FROM WorkUpGuide WHERE MID = ?"_s,
                                                 QVariantList{m_notes->field(u"MID"_s).toText()});
    const QByteArray bytes =
        picture.recordCount() > 0 ? picture.field(u"iImage"_s).value().toByteArray() : QByteArray();
    if (!bytes.isEmpty())
        m_editor.services().neighbours.showPictures({bytes}, m_notes->field(u"cContent"_s).toText(), false);
}

// A double click is consumed whenever a drawing record is present, even if its picture is empty;
// other events go on to the base class.
bool SewingProcessTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_drawingPicture && event->type() == QEvent::MouseButtonDblClick &&
        m_drawing->isActive() && m_drawing->recNo() >= 0) {
        const QByteArray bytes = m_drawing->field(u"iImage"_s).value().toByteArray();
        if (!bytes.isEmpty())
            m_editor.services().neighbours.showPictures({bytes}, m_editor.Ary_Txt.value(25), false);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
