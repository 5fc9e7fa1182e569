#include "PackingTab.h"

#include "ChoiceDelegate.h"
#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "NeighbourWindows.h"
#include "SheetPictureFile.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "platform/ado/Connection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString PackingCaption = u"包装/装箱/大烫要求"_s;

} // namespace

PackingTab::PackingTab(TSizeFrm &editor, QWidget *page)
    : SheetRowsTab(
          editor, page,
          {u"JqPackImage"_s,
           u"iSerialNo"_s,
           u"Qry_Pack"_s,
           u"ToolBar2"_s,
           {u"ToolButton33"_s, u"ToolButton34"_s, u"ToolButton35"_s, u"ToolButton36"_s, u"ToolButton38"_s},
           u"cxGrid7DBCardView1"_s,
           {{u"iSerialNo"_s, u"序号"_s, 50},
            {u"cPackType"_s, u"类型"_s, 100},
            {u"cReamk"_s, u"描述"_s, 360},
            {u"iPicture"_s, u"图片"_s, 60}},
           true,
           PackingCaption}),
      m_kinds(new ChoiceDelegate(true, this))
{
    m_kinds->setChoices({u"包装要求"_s, u"装箱要求"_s, u"大烫要求"_s});
    grid()->setCellText([](const QString &field, const QVariant &value) {
        if (field != u"iPicture"_s)
            return QString();
        return value.toByteArray().isEmpty() ? u""_s : u"图片"_s;
    });
    m_picture = new QLabel(page);
    m_picture->setObjectName(u"PackPicture"_s);
    m_picture->setFixedWidth(220);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setFrameShape(QFrame::StyledPanel);
    auto *row = new QHBoxLayout;
    pageLayout()->removeWidget(grid());
    row->addWidget(grid(), 1);
    row->addWidget(m_picture);
    pageLayout()->addLayout(row, 1);
    connect(grid(), &DataSetGrid::rowDoubleClicked, this,
            [this] { RunUserOperation([this] { cellDoubleClicked(grid()->focusedField()); }); });
    connect(&rows(), &ClientDataSet::currentChanged, this, [this] { showCurrent(); });
    connect(&rows(), &ClientDataSet::rowChanged, this, [this] { showCurrent(); });
    SetEditState(true);
}

void PackingTab::cxTabSheet9Show()
{
    showRows();
    if (rows().isActive())
        grid()->setItemDelegateForColumn(rows().fieldIndex(u"cPackType"_s), m_kinds);
    showCurrent();
}

void PackingTab::fillNewRow()
{
    rows().setFieldValue(u"iSerialNo"_s, rows().recordCount());
}

void PackingTab::showCurrent()
{
    const bool current = rows().isActive() && rows().recNo() >= 0;
    m_picture->clear();
    QStringList hint;
    if (current) {
        QPixmap pixmap;
        if (pixmap.loadFromData(rows().field(u"iPicture"_s).value().toByteArray()))
            m_picture->setPixmap(
                pixmap.scaled(m_picture->width(), 220, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        hint << u"序号:"_s + rows().field(u"iSerialNo"_s).toText()
             << u"类型:"_s + rows().field(u"cPackType"_s).toText()
             << u"描述:"_s + rows().field(u"cReamk"_s).toText();
    }
    grid()->setToolTip(hint.join(u"\r\n"_s));
}

void PackingTab::cellDoubleClicked(const QString &field)
{
    if (field != u"iPicture"_s)
        return;
    if (browsing())
        viewPicture();
    else
        takePictureFile();
}

void PackingTab::takePictureFile()
{
    if (rows().recNo() < 0)
        return;
    const ChosenPicture chosen = ChooseSheetPicture(editor().services());
    rows().setFieldValue(u"iPicture"_s, chosen.picture);
}

void PackingTab::viewPicture()
{
    if (!rows().isActive() || rows().recNo() < 0)
        return;
    qelvo::ado::Recordset stored = SelectOrStop(editor().services().data.ADOConnection1(),
                                                u"SELECT MID, iPicture FROM JqPackImage WHERE MID = ?"_s,
                                                QVariantList{rows().field(u"MID"_s).toText()});
    const QByteArray bytes =
        stored.recordCount() > 0 ? stored.field(u"iPicture"_s).value().toByteArray() : QByteArray();
    if (!bytes.isEmpty())
        editor().services().neighbours.showPictures({bytes}, PackingCaption, false);
}
