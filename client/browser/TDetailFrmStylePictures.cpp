#include "TDetailFrm.h"

#include "BrowseListPane.h"
#include "ClientDataSet.h"
#include "CurrentRow.h"
#include "DetailFrmControls.h"
#include "FieldPictureView.h"
#include "FilePictureCommands.h"
#include "FourGridPage.h"
#include "MessageFormat.h"
#include "SheetViewers.h"
#include "SilentStop.h"
#include "StylePicturePane.h"
#include "TDataModule2.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {
constexpr int SheetNumberTitleText = 164;

// The sheet cards' picture field of each card-picture choice, by its Tag.
const QStringList &cardPictureFields()
{
    static const QStringList fields{u"iMinPicture"_s, u"iProductPic"_s, u"SpecMinPic"_s, u"WorkUpMinPic"_s,
                                    u"AccessoryPic"_s};
    return fields;
}
} // namespace

void TDetailFrm::createStylePicturePane()
{
    DetailFrmControls &c = *m_controls;
    m_stylePictures = new StylePicturePane(m_data.ADOConnection1(), c.querySide);
    c.querySide->addWidget(m_stylePictures);
    c.querySide->setStretchFactor(0, 1);
    m_stylePictures->beforeOpen = [this] { return ShowTempletePicBeforeOpen(); };
    m_stylePictures->afterOpen = [this] { ShowTempletePicAfterOpen(); };
    connect(m_stylePictures->ImageEnDBView1, &FieldPictureView::doubleClicked, this,
            [this] { RunUserOperation([this] { ImageEnDBView1DblClick(); }); });
}

bool TDetailFrm::stylePictureInCards() const
{
    const QAction *stylePicture = m_controls->Popup_PicViewStyle->findChild<QAction *>(u"N_ViewStylePic"_s);
    return stylePicture && stylePicture->isChecked();
}

void TDetailFrm::applyStylePictureChoice()
{
    const bool inCards = stylePictureInCards();
    if (inCards)
        m_stylePictures->CloseSplitter();
    m_stylePictures->setVisible(!inCards);
}

void TDetailFrm::showCheckedCardPicture()
{
    QString field;
    for (const QAction *item : m_controls->Popup_PicViewStyle->actions())
        if (item->isChecked()) {
            field = cardPictureFields().value(item->property("Tag").toInt());
            break;
        }
    m_controls->cxGrid3->setCardPicture(field);
}

void TDetailFrm::N_ViewStylePicClick(QAction *item)
{
    QMenu *menu = m_controls->Popup_PicViewStyle;
    const int tag = item->property("Tag").toInt();
    if (tag == menu->property("Tag").toInt()) {
        // The menu checked its item on the click; the choice stays.
        item->setChecked(true);
        return;
    }
    menu->setProperty("Tag", tag);
    for (QAction *other : menu->actions())
        other->setChecked(other->property("Tag").toInt() == tag);
    m_controls->cxGrid3->setCardPicture(cardPictureFields().value(tag));
    if (tag == 0) {
        m_stylePictures->CloseSplitter();
        m_stylePictures->hide();
    } else {
        m_stylePictures->show();
        if (!m_stylePictures->isOpen())
            m_stylePictures->OpenSplitter();
    }
    viewButtonClicked(true);
}

void TDetailFrm::Popup_PicViewStylePopup()
{
    QMenu *menu = m_controls->Popup_PicViewStyle;
    menu->setProperty("Tag", -1);
    for (QAction *item : menu->actions())
        if (item->isChecked()) {
            N_ViewStylePicClick(item);
            return;
        }
}

bool TDetailFrm::ShowTempletePicBeforeOpen() const
{
    const DetailFrmControls &c = *m_controls;
    const bool sheetCards =
        c.cxPageControl2->currentWidget() == c.cxTabSheet5 && c.tlBtn_ViewCard->isChecked();
    return !sheetCards || !stylePictureInCards();
}

void TDetailFrm::ShowTempletePicAfterOpen()
{
    if (m_function == 1)
        m_stylePictures->ShowStylePictures(CurrentText(*m_files, u"LID"_s));
    else if (m_function == 2)
        m_stylePictures->ShowStylePictures(CurrentText(*m_sheets, u"MID"_s));
}

void TDetailFrm::ImageEnDBView1DblClick()
{
    const DetailFrmControls &c = *m_controls;
    QString title;
    if (c.cxPageControl1->currentWidget() == c.cxTabSheet3) {
        if (c.cxPageControl2->currentWidget() == c.cxTabSheet4)
            title =
                FormatMessage(Ary_Txt.value(SheetNumberTitleText), {CurrentText(*m_files, u"cTempletNo"_s)});
        else if (c.cxPageControl2->currentWidget() == c.cxTabSheet5)
            title = FormatMessage(Ary_Txt.value(SheetNumberTitleText),
                                  {CurrentText(*m_sheets, u"cTempleteNo"_s)});
    }
    FilePictureCommands::ShowLargePicture(&m_stylePictures->ADOQuery1(), title);
}

void TDetailFrm::OpenLinkedSheet(int kind)
{
    QString key;
    if (m_function == 1)
        key = CurrentText(*m_files, u"LID"_s);
    else if (m_function == 2)
        key = CurrentText(*m_sheets, u"MID"_s);
    else if (m_function == 3)
        key = CurrentText(m_fourGrid->Qry_2(), u"MID"_s);
    GetTemplateSheetNumbers(key, kind);
}
