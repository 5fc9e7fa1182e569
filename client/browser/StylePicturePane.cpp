/*
 * Shows a clickable caption over a picture view and keeps both in step with one open flag. Each
 * change of the flag is followed by showState, the single place that turns it into arrow,
 * visibility and size. Opening does not load pictures by itself: that is left to afterOpen and to
 * calls of ShowStylePictures.
 */
#include "StylePicturePane.h"

#include "ClientDataSet.h"
#include "FieldPictureView.h"
#include "FileRecordQueries.h"
#include "SilentStop.h"

#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

StylePicturePane::StylePicturePane(qelvo::ado::Connection &connection, QWidget *parent)
    : QWidget(parent), m_pictures(std::make_unique<ClientDataSet>())
{
    setObjectName(u"ShowTempletePic"_s);
    m_pictures->setObjectName(u"ADOQuery1"_s);
    m_pictures->setConnection(&connection);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    caption = new QToolButton(this);
    caption->setObjectName(u"ShowTempletePicCaption"_s);
    caption->setText(u"样板款式图"_s);
    caption->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    caption->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    caption->setAutoRaise(true);
    layout->addWidget(caption);
    ImageEnDBView1 = new FieldPictureView(u"ImageEnDBView1"_s, *m_pictures, u"iMinPicture"_s, this);
    ImageEnDBView1->setMinimumHeight(150);
    layout->addWidget(ImageEnDBView1, 1);
    connect(caption, &QToolButton::clicked, this, [this] {
        if (m_open)
            CloseSplitter();
        else
            OpenSplitter();
    });
    showState();
}

// Defined here because the unique_ptr needs the complete ClientDataSet, which the header only
// declares.
StylePicturePane::~StylePicturePane() = default;

void StylePicturePane::OpenSplitter()
{
    if (m_open || !beforeOpen())
        return;
    // The flag and the widgets change before afterOpen runs, so a callback that asks isOpen() gets
    // true.
    m_open = true;
    showState();
    afterOpen();
}

void StylePicturePane::CloseSplitter()
{
    setOpenState(false);
}

void StylePicturePane::setOpenState(bool open)
{
    m_open = open;
    showState();
}

void StylePicturePane::ShowStylePictures(const QString &sheetKey)
{
    // Closing first means that an empty key, or a read that stops, does not leave the previous
    // sheet's pictures on show.
    m_pictures->close();
    if (!sheetKey.isEmpty())
        RunUserOperation([&] { OpenStylePictures(true, *m_pictures, sheetKey); });
}

void StylePicturePane::ClosePictures()
{
    m_pictures->close();
}

void StylePicturePane::showState()
{
    caption->setArrowType(m_open ? Qt::DownArrow : Qt::RightArrow);
    ImageEnDBView1->setVisible(m_open);
    // A closed pane has a fixed height, so the layout around it cannot stretch the bare caption.
    setSizePolicy(QSizePolicy::Preferred, m_open ? QSizePolicy::Preferred : QSizePolicy::Fixed);
}
