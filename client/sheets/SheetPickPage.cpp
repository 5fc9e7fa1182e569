#include "SheetPickPage.h"

#include "ClientDataSet.h"
#include "DataSetGrid.h"
#include "DatabaseErrorStop.h"
#include "LiteralLike.h"
#include "MessageFormat.h"
#include "NeighbourWindows.h"
#include "SheetViewers.h"
#include "SilentStop.h"
#include "TDataModule2.h"
#include "TPublicFrm.h"
#include "UserAccountStore.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

SheetPickPage::SheetPickPage(TPublicFrm &frame, QWidget *parent)
    : QWidget(parent), m_frame(frame), m_sheets(new ClientDataSet(this)), m_pictures(new ClientDataSet(this)),
      m_orderColumn(u"cTempleteNo"_s)
{
    setObjectName(u"cxTabSheet8"_s);
    setWindowTitle(u"选择板单信息"_s);
    m_sheets->setObjectName(u"Qry_TempList"_s);
    m_sheets->setConnection(&frame.services().data.ADOConnection1());
    m_pictures->setObjectName(u"Qry_StyleImg"_s);
    m_pictures->setTag(1);
    m_pictures->setConnection(&frame.services().data.ADOConnection2());

    const auto box = [this](const QString &name, const QString &column) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, column] {
            m_orderColumn = column;
            RunUserOperation([this] { FilterTemplateList(); });
        });
        return edit;
    };
    m_sheetNo = box(u"cxTextEdit_TempleteNo"_s, u"cTempleteNo"_s);
    m_styleNo = box(u"cxTextEdit_CompStyleNo"_s, u"cCompStyleNo"_s);
    m_styleName = box(u"cxTextEdit_StyleCName"_s, u"cStyleCName"_s);
    m_filters = new QWidget(this);
    auto *boxes = new QHBoxLayout(m_filters);
    boxes->setContentsMargins(0, 0, 0, 0);
    boxes->addWidget(new QLabel(u"样板号："_s, this));
    boxes->addWidget(m_sheetNo);
    boxes->addWidget(new QLabel(u"款号："_s, this));
    boxes->addWidget(m_styleNo);
    boxes->addWidget(new QLabel(u"款式名称："_s, this));
    boxes->addWidget(m_styleName);

    m_grid = new DataSetGrid(m_sheets, u"cxGrid3DBTableView1"_s,
                             {{u"cTempleteNo"_s, u"样板号"_s, 100},
                              {u"cCompStyleNo"_s, u"款号"_s, 100},
                              {u"cStyleCName"_s, u"款式名称"_s, 110},
                              {u"cStyleType"_s, u"分类"_s, 70},
                              {u"cStyleSeries"_s, u"系列"_s, 70},
                              {u"cTempleteType"_s, u"进度版本"_s, 70},
                              {u"cMaker"_s, u"制单人"_s, 60},
                              {u"MID"_s, u"MID"_s, 0}},
                             this);
    connect(m_grid, &DataSetGrid::rowDoubleClicked, this, &SheetPickPage::confirm);
    connect(m_sheets, &ClientDataSet::currentChanged, this, [this] {
        if (pictureOpen())
            RunUserOperation([this] { showPicture(); });
    });
    m_picture = new QLabel(this);
    m_picture->setObjectName(u"ImageEnDBView1"_s);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumWidth(150);
    m_picture->installEventFilter(this);
    m_splitter = new QSplitter(this);
    m_splitter->setObjectName(u"cxSplitter3"_s);
    m_splitter->addWidget(m_grid);
    m_splitter->addWidget(m_picture);
    m_splitter->setCollapsible(1, true);
    m_splitter->setStretchFactor(0, 1);
    connect(m_splitter, &QSplitter::splitterMoved, this, [this] {
        if (pictureOpen())
            RunUserOperation([this] { showPicture(); });
    });

    auto *view = new QPushButton(u"查看"_s, this);
    view->setObjectName(u"cxButton15"_s);
    view->setAutoDefault(false);
    connect(view, &QPushButton::clicked, this, [this] { RunUserOperation([this] { viewSheet(); }); });
    auto *ok = new QPushButton(u"确 定(&O)"_s, this);
    ok->setObjectName(u"cxButton16"_s);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &SheetPickPage::confirm);
    auto *cancel = new QPushButton(u"取 消(&C)"_s, this);
    cancel->setObjectName(u"cxButton17"_s);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, &m_frame, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(view);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_filters);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(buttons);
}

SheetPickPage::~SheetPickPage() = default;

void SheetPickPage::cxTabSheet8Show()
{
    m_splitter->setSizes({1, 0});
    m_orderColumn = u"cTempleteNo"_s;
    FilterTemplateList();
}

void SheetPickPage::FilterTemplateList()
{
    QString sql = u"SELECT MID, cTempleteNo, cCompStyleNo, cStyleCName, cStyleType, cStyleSeries, "
                  "cTempleteType, cMaker FROM JqTemplete WHERE cBranchCode = ?"_s;
    QVariantList values{QString::fromLatin1(UserAccountStore::DefaultBranchCode)};
    const QList<std::pair<QString, QLineEdit *>> filters{
        {u"cTempleteNo"_s, m_sheetNo}, {u"cCompStyleNo"_s, m_styleNo}, {u"cStyleCName"_s, m_styleName}};
    for (const auto &[column, edit] : filters) {
        if (edit->text().isEmpty())
            continue;
        sql += u" AND "_s + column + u" LIKE ?"_s + LiteralLike::Escape;
        values << LiteralLike::contains(edit->text());
    }
    sql += u" ORDER BY "_s + m_orderColumn;
    DataSetOrStop(*m_sheets, m_sheets->open(sql, values));
    m_grid->arrangeColumns();
}

QString SheetPickPage::chosenKey() const
{
    return m_sheets->recNo() >= 0 ? m_sheets->field(u"MID"_s).toText() : QString();
}

void SheetPickPage::ListSheetsLacking(bool spec, bool workUp)
{
    m_filters->hide();
    QStringList lacking;
    for (const auto &[kind, ticked] : {std::pair{u"Spec"_s, spec}, std::pair{u"WorkUp"_s, workUp}})
        if (ticked)
            lacking
                << u"NOT EXISTS (SELECT 1 FROM TBX_File f WHERE f.LID = JqTemplete.MID AND f.cType = 'Draw' "
                   "AND f.cFileType = '%1')"_s.arg(kind);
    const QString where = lacking.isEmpty() ? u"1 = 0"_s : lacking.join(u" AND "_s);
    DataSetOrStop(
        *m_sheets,
        m_sheets->open(u"SELECT MID, cTempleteNo, cCompStyleNo, cStyleCName, cStyleType, cStyleSeries, "
                       "cTempleteType, cMaker FROM JqTemplete WHERE %1 ORDER BY cTempleteNo"_s.arg(where)));
    m_grid->arrangeColumns();
}

void SheetPickPage::confirm()
{
    if (m_frame.iShowPage == TPublicFrm::NewCraftPage)
        m_frame.bPickExisting = true;
    m_frame.accept();
}

void SheetPickPage::viewSheet()
{
    if (m_sheets->recNo() < 0)
        return;
    ShowTemplateSheet(chosenKey(), m_sheets->field(u"cTempleteNo"_s).toText(),
                      m_sheets->field(u"cCompStyleNo"_s).toText(), 0);
}

bool SheetPickPage::pictureOpen() const
{
    const QList<int> sizes = m_splitter->sizes();
    return sizes.size() == 2 && sizes.at(1) > 0;
}

void SheetPickPage::showPicture()
{
    m_picture->clear();
    const QString styleNo = m_sheets->recNo() >= 0 ? m_sheets->field(u"cCompStyleNo"_s).toText() : QString();
    if (styleNo.isEmpty())
        return;
    qelvo::ado::Recordset style = SelectOrStop(
        m_frame.services().data.ADOConnection1(),
        u"SELECT MID FROM JqBasicStyle WHERE cCompStyleNo = ? ORDER BY MID"_s, QVariantList{styleNo});
    if (style.recordCount() == 0)
        return;
    DataSetOrStop(
        *m_pictures,
        m_pictures->open(u"SELECT MID, iPicture FROM JqPicture WHERE LID = ? AND cFileType = 'Plate'"_s,
                         QVariantList{style.field(u"MID"_s).value()}));
    QPixmap picture;
    if (m_pictures->recNo() >= 0 &&
        picture.loadFromData(m_pictures->field(u"iPicture"_s).value().toByteArray()))
        m_picture->setPixmap(
            picture.scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void SheetPickPage::ImageEnDBView1DblClick()
{
    if (!m_pictures->isActive() || m_pictures->recNo() < 0 || m_picture->pixmap().isNull())
        return;
    m_frame.services().neighbours.showPictures(
        {m_pictures->field(u"iPicture"_s).value().toByteArray()},
        FormatMessage(m_frame.Ary_Txt.value(38), {m_sheets->field(u"cTempleteNo"_s).toText()}), false);
}

bool SheetPickPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_picture && event->type() == QEvent::MouseButtonDblClick) {
        RunUserOperation([this] { ImageEnDBView1DblClick(); });
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down &&
        qobject_cast<QLineEdit *>(watched)) {
        m_grid->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
