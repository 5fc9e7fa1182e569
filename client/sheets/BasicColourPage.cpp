/*
 * Shows the rows of JqBasicColor in a grid with ticks, where they can be kept up or picked.
 * Showing the page reopens the table and clears the ticks; OK and Cancel just end the dialog, and
 * tickedRows tells what was chosen. Add and Edit start an edit in the data set and open the panel,
 * and Save or Cancel ends both. The colour itself travels outside the panel's boxes, in
 * m_chosenColour, from showSwatch to tb_ColorSaveClick.
 */
#include "BasicColourPage.h"

#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "EditPanel.h"
#include "KeyText.h"
#include "ListEditBar.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "TSysMgr.h"
#include "TickColumnModel.h"
#include "UserAccountStore.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

BasicColourPage::BasicColourPage(TPublicFrm &frame, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_colours(new ClientDataSet(this))
{
    setObjectName(u"cxTabSheet19"_s);
    chooseColour = [this](const QColor &current) { return QColorDialog::getColor(current, this); };
    m_colours->setObjectName(u"Qry_BasicColor"_s);
    m_colours->setConnection(&frame.services().data.ADOConnection1());
    m_listPane = new QWidget(this);
    m_bar = new ListEditBar(
        u"ToolBar_Color"_s,
        {u"tb_ColorAdd"_s, u"tb_ColorEdit"_s, u"tb_ColorDel"_s, u"tb_ColorSave"_s, u"tb_ColorCancel"_s},
        {[this] { tb_ColorAddClick(); }, [this] { tb_ColorEditClick(); }, [this] { tb_ColorDelClick(); },
         [this] { tb_ColorSaveClick(); }, [this] { tb_ColorCancelClick(); }},
        m_listPane);
    m_grid = new DataSetGrid(m_colours, u"cxGridDBTableView3"_s,
                             {{u"iSerialNo"_s, u"序号"_s, 45},
                              {u"cColorNo"_s, u"色号"_s, 70},
                              {u"cColor"_s, u"名称(中)"_s, 80},
                              {u"cColorEN"_s, u"名称(英)"_s, 80},
                              {u"iColType"_s, u"色谱"_s, 45},
                              {QString::fromLatin1(DataSetGrid::TickField), u"选择"_s, 45}},
                             m_listPane);
    m_grid->enableTicks(u"MID"_s);
    // Only iColType cells get a colour. Other fields, negative rows and a null value give an
    // invalid QColor.
    m_grid->setCellColour([this](int row, const QString &field) {
        if (field.compare(u"iColType"_s, Qt::CaseInsensitive) != 0 || row < 0)
            return QColor();
        return ColourOf(m_colours->value(row, m_colours->fieldIndex(u"iColType"_s)));
    });
    m_panel = new EditPanel(u"Panel_ColorEdit"_s, m_listPane);
    m_panel->addBox(u"cColorNo"_s, u"色号："_s);
    m_panel->addBox(u"cColor"_s, u"名称(中)："_s);
    m_panel->addBox(u"cColorEN"_s, u"名称(英)："_s);
    // The swatch and its button are not a panel box, so iColType has to be loaded and stored by
    // this page beside the panel's load and store.
    auto *swatchRow = new QWidget(m_panel);
    m_swatch = new QLabel(swatchRow);
    m_swatch->setObjectName(u"cxColorComboBox1"_s);
    m_swatch->setFixedSize(60, 20);
    m_swatch->setFrameShape(QFrame::Box);
    // Without this the label would not paint its Window colour, which is what showSwatch changes.
    m_swatch->setAutoFillBackground(true);
    auto *pick = new QPushButton(u"C"_s, swatchRow);
    pick->setObjectName(u"cxButton22"_s);
    pick->setFixedWidth(28);
    connect(pick, &QPushButton::clicked, this, &BasicColourPage::cxButton22Click);
    auto *swatchLayout = new QHBoxLayout(swatchRow);
    swatchLayout->setContentsMargins(0, 0, 0, 0);
    swatchLayout->addWidget(m_swatch);
    swatchLayout->addWidget(pick);
    swatchLayout->addStretch();
    m_panel->addRow(u"色谱："_s, swatchRow);
    auto *listLayout = new QVBoxLayout(m_listPane);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->addWidget(m_bar);
    listLayout->addWidget(m_grid, 1);
    listLayout->addWidget(m_panel);

    m_buttons = new QWidget(this);
    m_ok = new QPushButton(u"确 定(&O)"_s, m_buttons);
    m_ok->setObjectName(u"cxButton20"_s);
    m_cancel = new QPushButton(u"取 消(&C)"_s, m_buttons);
    m_cancel->setObjectName(u"cxButton21"_s);
    connect(m_ok, &QPushButton::clicked, &frame, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, &frame, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_listPane, 1);
    layout->addWidget(m_buttons);
    // The two buttons are placed by hand without a layout, so nothing else gives this strip a
    // height; they end at 4 + 26 = 30, inside the 36.
    m_buttons->setFixedHeight(36);
    m_ok->setGeometry(240, 4, 80, 26);
    m_cancel->setGeometry(325, 4, 80, 26);
    // Comes last because it touches the bar, the grid, the buttons and the panel, which must all
    // exist.
    setEditState(false);
}

BasicColourPage::~BasicColourPage() = default;

int BasicColourPage::ColourValue(const QColor &colour)
{
    // Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023. Alpha is dropped.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

QColor BasicColourPage::ColourOf(const QVariant &value)
{
    // No stored value is kept apart from a stored 0, which is black.
    if (value.isNull() || !value.isValid())
        return {};
    const int bgr = value.toInt();
    // The reverse of ColourValue: 33023 gives red 255, green 128, blue 0. Bits above the third
    // byte are ignored.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

bool BasicColourPage::editing() const
{
    // The tool bar's browse state is the page's only record of editing; setEditState keeps it in
    // step with the rest.
    return !m_bar->browsing();
}

void BasicColourPage::openColours()
{
    DataSetOrStop(*m_colours, m_colours->open(u"SELECT * FROM JqBasicColor ORDER BY iSerialNo, cColorNo"_s));
    if (colourFilter)
        m_colours->setFilter(colourFilter);
}

int BasicColourPage::listWidth() const
{
    // Room for the vertical scroll bar is counted whether or not it shows. A header of 365, a
    // frame of 1, a scroll bar of 17 and margins of 2 give 365 + 2 + 17 + 4 = 388.
    const QMargins page = layout()->contentsMargins();
    return m_grid->header()->length() + 2 * m_grid->frameWidth() +
           m_grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_grid) + page.left() +
           page.right();
}

void BasicColourPage::cxTabSheet19Show()
{
    openColours();
    // A choice from an earlier showing does not carry over.
    m_grid->ticks()->clearTicks();
}

QList<int> BasicColourPage::tickedRows() const
{
    // These are row positions in the data set as it stands, so read the rows before it is reopened
    // or changed.
    QList<int> rows;
    for (int row = 0; row < m_colours->recordCount(); ++row)
        if (m_grid->ticks()->isTicked(row))
            rows << row;
    return rows;
}

void BasicColourPage::setEditState(bool editing)
{
    // The grid is locked so that the current row cannot change under the open panel, and the
    // dialog's buttons so that OK cannot close over an unsaved edit.
    m_bar->setBrowse(!editing);
    m_grid->setEnabled(!editing);
    m_buttons->setEnabled(!editing);
    m_panel->setVisible(editing);
}

void BasicColourPage::showSwatch(const QVariant &value)
{
    // Keeps the raw value, null included, so a colour never chosen is saved as null and not as the
    // Base colour the swatch shows for it.
    m_chosenColour = value;
    QPalette palette = m_swatch->palette();
    const QColor colour = ColourOf(value);
    palette.setColor(QPalette::Window, colour.isValid() ? colour : palette.color(QPalette::Base));
    m_swatch->setPalette(palette);
}

void BasicColourPage::tb_ColorAddClick()
{
    // Add also works when the table has not been opened yet.
    if (!m_colours->isActive())
        openColours();
    setEditState(true);
    // Counted before append, so the new row is not included: after 12 listed colours the new one
    // gets number 13.
    const int listed = m_colours->recordCount();
    m_colours->append();
    m_colours->setFieldValue(u"MID"_s, NewGuidText());
    m_colours->setFieldValue(u"cBranchCode"_s, QString::fromLatin1(UserAccountStore::DefaultBranchCode));
    m_colours->setFieldValue(u"iSerialNo"_s, listed + 1);
    // Loaded after the presets, so the panel starts from the new row.
    m_panel->load(*m_colours);
    // Clears the colour left from the last edit, which would otherwise be saved with the new row.
    showSwatch(QVariant());
    m_panel->box(u"cColorNo"_s)->setFocus();
}

void BasicColourPage::tb_ColorEditClick()
{
    // There is no current row to edit, and the lines below count on RefuseWith not returning.
    if (m_colours->recNo() < 0)
        m_frame.services().sys.RefuseWith(m_frame.Ary_Txt.value(40));
    setEditState(true);
    m_colours->edit();
    m_panel->load(*m_colours);
    showSwatch(m_colours->field(u"iColType"_s).value());
}

void BasicColourPage::cxButton22Click()
{
    const QColor chosen = chooseColour(ColourOf(m_chosenColour));
    if (chosen.isValid())
        showSwatch(ColourValue(chosen));
}

void BasicColourPage::tb_ColorDelClick()
{
    const SheetServices &services = m_frame.services();
    if (m_colours->recNo() < 0)
        services.sys.RefuseWith(m_frame.Ary_Txt.value(40));
    // Asked before anything is touched, so a refusal leaves the row and the list as they were.
    if (!services.askYesCancel(&m_frame, u"\r\n"_s + services.sys.DeletedConfirm()))
        return;
    DataSetOrStop(*m_colours, m_colours->deleteRecord());
    services.sys.SuccessMSNPop(m_frame.Ary_Txt.value(30));
}

void BasicColourPage::tb_ColorSaveClick()
{
    m_panel->store(*m_colours);
    // The panel's store does not cover the colour, so it is written here, before the post.
    m_colours->setFieldValue(u"iColType"_s, m_chosenColour);
    PostOrStop(*m_colours);
    m_frame.services().sys.SuccessMSNPop(m_frame.Ary_Txt.value(44));
    // Comes last, so a post that stops on an error leaves the panel open with the user's input.
    setEditState(false);
}

void BasicColourPage::tb_ColorCancelClick()
{
    // m_chosenColour needs no reset, as both Add and Edit set it again through showSwatch.
    m_colours->cancel();
    setEditState(false);
}
