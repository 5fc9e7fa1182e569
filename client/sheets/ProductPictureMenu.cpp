#include "ProductPictureMenu.h"

#include "ClientDataSet.h"
#include "DatabaseErrorStop.h"
#include "FilePathExtRows.h"
#include "KeyText.h"
#include "NeighbourWindows.h"
#include "SheetHeaderBoxes.h"
#include "SheetHeaderPickers.h"
#include "SheetPictureFile.h"
#include "SilentStop.h"
#include "StyleRecords.h"
#include "TDataModule2.h"
#include "TSizeFrm.h"
#include "TSysMgr.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ScopedTransaction.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int ProductPictureNameLength = 50;

} // namespace

ProductPictureMenu::ProductPictureMenu(TSizeFrm &editor)
    : QObject(&editor), m_editor(editor), m_menu(new QMenu(editor.ImageEnDBView3()))
{
    m_menu->setObjectName(u"Popup_TempPic"_s);
    m_add = m_menu->addAction(u"添加(&A)..."_s);
    m_add->setObjectName(u"N3"_s);
    m_delete = m_menu->addAction(u"删除(&D)"_s);
    m_delete->setObjectName(u"D1"_s);
    connect(m_add, &QAction::triggered, this, [this] { RunUserOperation([this] { N3Click(); }); });
    connect(m_delete, &QAction::triggered, this, [this] { RunUserOperation([this] { D1Click(); }); });
    QLabel *view = editor.ImageEnDBView3();
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint &at) {
        updateItems();
        m_menu->popup(view->mapToGlobal(at));
    });
    view->installEventFilter(this);
    // The items follow the header's state and the shown picture.
    connect(&editor.Qry_Template(), &ClientDataSet::stateChanged, this, [this] { updateItems(); });
    for (ClientDataSet *rows : {&editor.Qry_Template(), &editor.Qry_TemplatePic()}) {
        connect(rows, &ClientDataSet::reset, this, [this] { updateItems(); });
        connect(rows, &ClientDataSet::currentChanged, this, [this] { updateItems(); });
    }
    connect(&editor.Qry_TemplatePic(), &ClientDataSet::stateChanged, this, [this] { updateItems(); });
    updateItems();
}

void ProductPictureMenu::updateItems()
{
    const ClientDataSet &sheet = m_editor.Qry_Template();
    const bool editing =
        sheet.state() == ClientDataSet::State::Edit || sheet.state() == ClientDataSet::State::Insert;
    const ClientDataSet &pictures = m_editor.Qry_TemplatePic();
    const bool shown = pictures.isActive() && pictures.recNo() >= 0;
    m_add->setEnabled(editing);
    m_delete->setEnabled(editing && shown && !pictures.field(u"iPicture"_s).value().toByteArray().isEmpty());
}

QString ProductPictureMenu::styleNumber() const
{
    return m_editor.LayoutControl_Helper()->box(u"cCompStyleNo"_s)->text().trimmed();
}

void ProductPictureMenu::checkStyleMayChange(const QString &styleNo) const
{
    const SheetServices &services = m_editor.services();
    if (!m_editor.headerPickers().IsExistingStyleNo(styleNo))
        return;
    if (!FilePathExtRows(services.data.ADOConnection1(), services.sys).ReadSystemFlag(u"b10"_s, true))
        services.sys.RefuseWith(m_editor.Ary_Txt.value(64));
}

QString ProductPictureMenu::firstStyleKey(const QString &styleNo) const
{
    qelvo::ado::Recordset style = SelectOrStop(
        m_editor.services().data.ADOConnection1(),
        u"SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = ? ORDER BY MID"_s, QVariantList{styleNo});
    return style.recordCount() > 0 ? style.field(0).toText() : QString();
}

void ProductPictureMenu::N3Click()
{
    updateItems();
    if (!m_add->isEnabled())
        return;
    const SheetServices &services = m_editor.services();
    const QString styleNo = styleNumber();
    if (styleNo.isEmpty())
        services.sys.RefuseWith(m_editor.Ary_Txt.value(73));
    checkStyleMayChange(styleNo);
    const ChosenPicture chosen = ChooseSheetPicture(services);
    const QString user = services.data.cUserCode;
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    const QString style = firstStyleKey(styleNo);
    if (!style.isEmpty()) {
        // The old picture and record go only together with the new ones being stored.
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        WriteStylePicture(connection, style, styleNo, chosen.picture, chosen.thumbnail, user);
        transaction.commit();
        m_editor.loadStylePictures(styleNo);
    } else {
        // A new style: the picture waits without owner until the sheet's save makes the style.
        ClientDataSet &pictures = m_editor.Qry_TemplatePic();
        if (!pictures.isActive())
            DataSetOrStop(pictures, pictures.open(u"SELECT * FROM JqPicture WHERE 1 = 0"_s));
        const QString key = NewGuidText();
        DataSetOrStop(pictures, pictures.append());
        pictures.setFieldValue(u"MID"_s, key);
        pictures.setFieldValue(u"cPictureName"_s, chosen.fileName.right(ProductPictureNameLength));
        pictures.setFieldValue(u"iPicture"_s, chosen.picture);
        pictures.setFieldValue(u"iMinPicture"_s, chosen.thumbnail);
        PostOrStop(pictures);
        m_editor.appendedPictureKeys << key;
        m_editor.showProductPicture();
    }
    services.sys.SuccessMSNPop(m_editor.Ary_Txt.value(3));
    updateItems();
}

void ProductPictureMenu::D1Click()
{
    updateItems();
    if (!m_delete->isEnabled())
        return;
    const SheetServices &services = m_editor.services();
    const QString styleNo = styleNumber();
    checkStyleMayChange(styleNo);
    if (!services.askYesCancel(&m_editor, u"\r\n"_s + m_editor.Ary_Txt.value(10)))
        return;
    qelvo::ado::Connection &connection = services.data.ADOConnection1();
    const QString style = firstStyleKey(styleNo);
    ClientDataSet &pictures = m_editor.Qry_TemplatePic();
    if (style.isEmpty()) {
        // A new style's waiting picture.
        const QString key = pictures.field(u"MID"_s).toText();
        DataSetOrStop(pictures, pictures.deleteRecord());
        m_editor.appendedPictureKeys.removeAll(key);
    } else {
        ScopedTransaction transaction(connection, ScopedTransaction::Write, StopOnDatabaseError);
        DeleteStylePicture(connection, style);
        transaction.commit();
        m_editor.loadStylePictures(styleNo);
    }
    m_editor.showProductPicture();
    updateItems();
}

void ProductPictureMenu::ImageEnDBView3DblClick()
{
    const ClientDataSet &pictures = m_editor.Qry_TemplatePic();
    if (m_editor.SheetMID.isEmpty() || !pictures.isActive() || pictures.recNo() < 0)
        return;
    const QByteArray bytes = pictures.field(u"iPicture"_s).value().toByteArray();
    if (bytes.isEmpty())
        return;
    const QString caption =
        m_editor.Ary_Txt.value(26) + m_editor.Qry_Template().field(u"cTempleteNo"_s).toText();
    m_editor.services().neighbours.showPictures({bytes}, caption, false);
}

bool ProductPictureMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor.ImageEnDBView3() && event->type() == QEvent::MouseButtonDblClick)
        RunUserOperation([this] { ImageEnDBView3DblClick(); });
    return QObject::eventFilter(watched, event);
}
