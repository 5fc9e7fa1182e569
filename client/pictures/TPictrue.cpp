/*
 * Runs the picture window on two stacked pages: page 0 is the canvas with the editable picture,
 * page 1 a stretched label with the drawn metafile. An opener binds a data set field, hands over
 * bytes or loads a metafile, and showing the window then runs ApplyShowState, which picks the page
 * from PageIndex and enables the commands that suit it. Row changes of a bound data set reload the
 * canvas; save takes the other way, merging the annotations and posting a JPEG into the field.
 * Pinning saves the bounds, drops the frame and sends mouse events through the event filter until
 * Img1Click undoes it. Closing restores a pinned window, forgets the field and emits closed last.
 */
#include "TPictrue.h"

#include "AnnotationCanvas.h"
#include "ClientDataSet.h"
#include "EmfRenderer.h"
#include "FormLanguage.h"
#include "ImageFormat.h"
#include "InputTextBox.h"
#include "NeighbourWindows.h"
#include "PictureFontBar.h"
#include "PictureGeometry.h"
#include "TSysMgr.h"
#include "TimerClock.h"
#include "platform/ClientSettingsFile.h"

#include <QAction>
#include <QColorDialog>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

// The period at which a pinned window looks whether the pointer has left it, so its scroll bars
// and restore button can outlast the pointer by up to 1.5 seconds.
constexpr int PinnedTimerMs = 1500;
constexpr int ThumbnailQuality = 80;

// The order is fixed, because the code fetches texts by index: 0 is the question in returnCommand,
// 1 the first text of a callout label, 2 the title and prompt of its input box. The count has to
// match MessageCount.
QStringList builtInMessages()
{
    return {u"图片已修改，是否继续退出！"_s, u"注释"_s, u"注释输入"_s, u"款式图  款号：%s"_s,
            u"款式图  款式编号：%s"_s};
}

// A picture of the Breeze icon theme (the folder QELVO_ICON_FOLDER names, else the system's);
// a button without it shows its caption.
QIcon BarIcon(const char *name)
{
    QString folder = qEnvironmentVariable("QELVO_ICON_FOLDER");
    if (folder.isEmpty())
        folder = u"/usr/share/icons/breeze"_s;
    const QString path = QDir(folder).filePath(u"actions/22/"_s + QLatin1String(name) + u".svg"_s);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

// The pointer over the pinned window's sizing frame.
Qt::CursorShape FrameCursor(Qt::Edges edges)
{
    // The corners are compared as whole sets before the single edges are tested by bit; the other
    // way round a corner would already match its left or right edge and get the horizontal cursor.
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    if (edges & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    if (edges & (Qt::TopEdge | Qt::BottomEdge))
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

// The button lies over its page at a fixed place, outside any layout, and stays hidden until the
// window is pinned.
QToolButton *restoreButton(QWidget *parent, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setIcon(BarIcon("view-restore"));
    button->setText(u"还原"_s);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(7, 6, 24, 24);
    button->hide();
    return button;
}

// The tool buttons that exclude each other. buildBars connects them and releaseTools walks them
// through this list, so a new kind needs an entry here as well as a case in toolAction.
constexpr AnnotationKind ToolKinds[] = {AnnotationKind::LineLabel, AnnotationKind::PolyLine,
                                        AnnotationKind::Box, AnnotationKind::Ellipse, AnnotationKind::Text};

} // namespace

// The order of the build steps matters: buildBars adds to the layout and connects the buttons that
// buildPages creates, and connectCanvas needs the canvas. The earlier resize can precede them
// because Qt holds back a hidden widget's resize event until it is shown.
TPictrue::TPictrue(const FormLanguage &language, const QString &programFolder, TimerClock &clock,
                   QWidget *parent)
    : QDialog(parent), Ary_Txt(builtInMessages()), m_settingsPath(ClientSettingsFile::path(programFolder)),
      m_timer(clock.newTimer())
{
    setObjectName(u"TPictrue"_s);
    setWindowTitle(u"图像预览"_s);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(767, 405);
    chooseColour = [this](const QColor &current) { return QColorDialog::getColor(current, this); };
    cursorPosition = [] { return QCursor::pos(); };
    m_timer->setInterval(PinnedTimerMs);
    m_timer->setHandler([this] { pinnedTimerTick(); });
    buildPages();
    buildBars();
    connectCanvas();
    FormCreate(language);
}

TPictrue::~TPictrue()
{
    disconnectDataSet();
}

void TPictrue::FormCreate(const FormLanguage &language)
{
    language.SetLanguagestr(Ary_Txt, MessageCount, objectName());
    language.CreateFormEvent(this);
    // In export mode the settings file is not read, and the fields keep the initial values from
    // their declarations.
    if (language.exportMode())
        return;
    Editable = false;
    // Until ApplyShowState has put DefaultFont into the font bar, changes the bar reports are
    // ignored; otherwise LeftAlignClick would write the bar's own starting values to the settings
    // file.
    m_fontBarGuard = true;
    DefaultFont = AnnotationFont::Read(m_settingsPath);
    PageIndex = 0;
    MetafilePercent = 100;
    MakeThumbnail = false;
    ThumbnailField.clear();
}

// The order in which the pages are added gives them their numbers: the canvas becomes index 0 and
// the scroll area index 1, which PageIndex and the currentIndex tests rely on.
void TPictrue::buildPages()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pages = new QStackedWidget(this);
    pages->setObjectName(u"PageControl1"_s);
    layout->addWidget(pages, 1);

    canvas = new AnnotationCanvas(pages);
    pages->addWidget(canvas);
    img1 = restoreButton(canvas, "Img1");
    fontBar = new PictureFontBar(canvas);
    fontBar->move(0, 0);
    fontBar->adjustSize();
    fontBar->hide();

    scrollBox = new QScrollArea(pages);
    scrollBox->setObjectName(u"ScrollBox1"_s);
    // The scroll area must not size the label, since resizeMetafile does; the label's scaled
    // contents then stretch the pixmap to whatever size it was given.
    scrollBox->setWidgetResizable(false);
    scrollBox->setAlignment(Qt::AlignCenter);
    image1 = new QLabel;
    image1->setObjectName(u"Image1"_s);
    image1->setScaledContents(true);
    scrollBox->setWidget(image1);
    pages->addWidget(scrollBox);
    metafileNote = new QLabel(u"此图元文件无法显示"_s, scrollBox);
    metafileNote->setObjectName(u"MetafileNote"_s);
    metafileNote->move(12, 12);
    metafileNote->adjustSize();
    metafileNote->hide();
    img2 = restoreButton(scrollBox, "Img2");

    // Installed last, because eventFilter compares against the canvas, the scroll area and the
    // label. The window also filters itself, to catch presses on the narrow margin that pinning
    // leaves around the page.
    canvas->viewport()->installEventFilter(this);
    scrollBox->viewport()->installEventFilter(this);
    image1->installEventFilter(this);
    installEventFilter(this);
}

QAction *TPictrue::barAction(const char *name, const QString &caption, const char *icon, bool checkable)
{
    auto *action = new QAction(BarIcon(icon), caption, this);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    action->setShortcutContext(Qt::WindowShortcut);
    mainBar->addAction(action);
    // The action belongs to the window as well as to the bar, so that its shortcut still works
    // while the bar is hidden in the pinned state.
    addAction(action);
    return action;
}

void TPictrue::buildBars()
{
    mainBar = new QToolBar(this);
    mainBar->setObjectName(u"Custom1"_s);
    mainBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout()->addWidget(mainBar);
    // An empty widget ahead of the buttons; arrangeBars changes its width to centre them.
    barSpacer = new QWidget(mainBar);
    barSpacer->setObjectName(u"dxBarStatic1"_s);
    barSpacer->setFixedWidth(0);
    mainBar->addWidget(barSpacer);
    pinAction = barAction("dxBarButton19", u"挂图"_s, "window-pin");
    mainBar->addSeparator();
    zoomInAction = barAction("ZoomIn", u"放大"_s, "zoom-in");
    zoomInAction->setShortcut(Qt::Key_Up);
    zoomOutAction = barAction("ZoomOut", u"缩小"_s, "zoom-out");
    zoomOutAction->setShortcut(Qt::Key_Down);
    actualSizeAction = barAction("ActualSize", u"实际大小"_s, "zoom-original");
    fitAction = barAction("FitPicture", u"自动适应"_s, "zoom-fit-best");
    mainBar->addSeparator();
    rotate180Action = barAction("Rotate180", u"180度旋转"_s, "transform-rotate");
    clockwiseAction = barAction("RotateClockwise", u"顺时针"_s, "object-rotate-right");
    anticlockwiseAction = barAction("RotateAnticlockwise", u"逆时针"_s, "object-rotate-left");
    mainBar->addSeparator();
    cropAction = barAction("Crop", u"裁剪"_s, "transform-crop", true);
    deleteAction = barAction("DeleteObject", u"删除"_s, "edit-delete");
    deleteAction->setShortcut(Qt::Key_Delete);
    lineAction = barAction("PutLine", u"线"_s, "draw-line", true);
    boxAction = barAction("PutBox", u"方形"_s, "draw-rectangle", true);
    ellipseAction = barAction("PutEllipse", u"椭圆"_s, "draw-ellipse", true);
    textAction = barAction("PutText", u"文字"_s, "draw-text", true);
    labelAction = barAction("PutLabel", u"注释"_s, "edit-comment", true);
    fontBarAction = barAction("FontBar", u"设置"_s, "format-text-color", true);
    mainBar->addSeparator();
    saveAction = barAction("SavePicture", u"保存"_s, "document-save");
    returnAction = barAction("ReturnCommand", u"返回"_s, "go-previous");
    returnAction->setShortcut(Qt::Key_Escape);

    popupMenu = new QMenu(this);
    popupMenu->setObjectName(u"PopupMenu1"_s);
    fullScreenAction = popupMenu->addAction(u"全屏显示(&A)"_s);
    fullScreenAction->setObjectName(u"A1"_s);
    fullScreenAction->setCheckable(true);
    popupMenu->addAction(u"实际大小(&J)"_s, this, &TPictrue::actualSize)->setObjectName(u"J1"_s);
    popupMenu->addAction(u"自动适应(&K)"_s, this, &TPictrue::fitPicture)->setObjectName(u"K1"_s);
    popupMenu->addAction(u"关闭"_s, this, &TPictrue::returnCommand)->setObjectName(u"N1"_s);
    for (QWidget *page : {static_cast<QWidget *>(canvas), static_cast<QWidget *>(scrollBox)}) {
        page->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(page, &QWidget::customContextMenuRequested, this,
                [this, page](const QPoint &at) { popupMenu->popup(page->mapToGlobal(at)); });
    }

    // The menu's check follows the window, so the full-screen toggle reads it as it stands.
    connect(fullScreenAction, &QAction::triggered, this, [this](bool checked) {
        // The click has already flipped the check, so it is put back before A1Click flips it
        // itself. From a normal window the check goes true, false, true and the window is
        // maximised; when A1Click declines because of objects, the check stays as it was before
        // the click.
        fullScreenAction->setChecked(!checked);
        A1Click();
    });
    connect(pinAction, &QAction::triggered, this, &TPictrue::dxBarButton19Click);
    connect(zoomInAction, &QAction::triggered, this, &TPictrue::zoomIn);
    connect(zoomOutAction, &QAction::triggered, this, &TPictrue::zoomOut);
    connect(actualSizeAction, &QAction::triggered, this, &TPictrue::actualSize);
    connect(fitAction, &QAction::triggered, this, &TPictrue::fitPicture);
    connect(rotate180Action, &QAction::triggered, this, &TPictrue::rotate180);
    connect(clockwiseAction, &QAction::triggered, this, &TPictrue::rotateClockwise);
    connect(anticlockwiseAction, &QAction::triggered, this, &TPictrue::rotateAnticlockwise);
    // Crop, the tools and the font bar act on toggled, so setChecked from code runs their handlers
    // too. Where that is unwanted, the caller blocks the action's signals.
    connect(cropAction, &QAction::toggled, this, &TPictrue::cropToggled);
    connect(deleteAction, &QAction::triggered, this, &TPictrue::deleteObject);
    for (const AnnotationKind kind : ToolKinds)
        connect(toolAction(kind), &QAction::toggled, this, [this, kind](bool on) { toolToggled(kind, on); });
    connect(fontBarAction, &QAction::toggled, this, &TPictrue::showFontBar);
    connect(saveAction, &QAction::triggered, this, &TPictrue::save);
    connect(returnAction, &QAction::triggered, this, &TPictrue::returnCommand);
    connect(img1, &QToolButton::clicked, this, &TPictrue::Img1Click);
    connect(img2, &QToolButton::clicked, this, &TPictrue::Img1Click);
    connect(fontBar, &PictureFontBar::changed, this, &TPictrue::LeftAlignClick);
    connect(fontBar, &PictureFontBar::colourAsked, this, &TPictrue::ColorSelectClick);
}

void TPictrue::connectCanvas()
{
    connect(canvas, &AnnotationCanvas::objectPut, this, &TPictrue::objectPut);
    connect(canvas, &AnnotationCanvas::objectDoubleClicked, this, &TPictrue::objectDoubleClicked);
    connect(canvas, &AnnotationCanvas::doubleClicked, this, &TPictrue::viewDoubleClicked);
    connect(canvas, &AnnotationCanvas::pointerMoved, this, [this] {
        if (m_pinned)
            img1->show();
    });
    connect(canvas, &AnnotationCanvas::pointerEntered, this, [this] {
        // Entering the pinned window brings back the scroll bars and starts the timer that hides
        // them again; outside the pinned state the timer is not started.
        if (m_pinned && frameGeometry().contains(cursorPosition())) {
            canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            m_timer->start();
        }
    });
}

QAction *TPictrue::toolAction(AnnotationKind kind) const
{
    switch (kind) {
    case AnnotationKind::LineLabel:
        return labelAction;
    case AnnotationKind::PolyLine:
        return lineAction;
    case AnnotationKind::Box:
        return boxAction;
    case AnnotationKind::Ellipse:
        return ellipseAction;
    case AnnotationKind::Text:
        return textAction;
    }
    return nullptr;
}

// The old connections go first, so that binding again does not load the picture twice per signal.
// The closing call shows the current row at once, since the signals report only later changes.
void TPictrue::BindPictureField(ClientDataSet *dataSet, const QString &fieldName, QWidget *targetView)
{
    disconnectDataSet();
    PictureDataSet = dataSet;
    PictureField.clear();
    canvas->setPicture(QImage());
    PictureField = fieldName;
    TargetView = targetView;
    if (dataSet) {
        for (auto signal : {&ClientDataSet::currentChanged, &ClientDataSet::rowChanged})
            m_dataSetConnections << connect(dataSet, signal, this, &TPictrue::loadBoundPicture);
        m_dataSetConnections << connect(dataSet, &ClientDataSet::reset, this, &TPictrue::loadBoundPicture);
    }
    loadBoundPicture();
}

// Bytes that Qt cannot decode give a null image, which leaves the canvas without a picture.
void TPictrue::ShowPictureCopy(const QByteArray &bytes)
{
    ClearDataField();
    canvas->setPicture(QImage::fromData(bytes));
}

void TPictrue::LoadMetafile(const QByteArray &bytes)
{
    const QImage picture = RenderEmf(bytes, MetafilePictureLimit);
    image1->setPixmap(QPixmap::fromImage(picture));
    image1->setVisible(!picture.isNull());
    // Empty bytes show neither picture nor note; the note is for data that was there but could not
    // be drawn.
    metafileNote->setVisible(picture.isNull() && !bytes.isEmpty());
    resizeMetafile(0);
}

// Editable, PageIndex and the thumbnail settings are left alone, so they carry over to the next
// show unless the opener sets them.
void TPictrue::ClearDataField()
{
    disconnectDataSet();
    PictureDataSet = nullptr;
    PictureField.clear();
    TargetView = nullptr;
    canvas->setPicture(QImage());
}

void TPictrue::disconnectDataSet()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_dataSetConnections))
        disconnect(connection);
    m_dataSetConnections.clear();
}

void TPictrue::loadBoundPicture()
{
    QImage picture;
    // No data set, no current row (a negative recNo) or an unknown field all end in a null
    // picture, so the previous row's picture does not linger. The pointer to the data set turns
    // null by itself when the data set is destroyed.
    if (PictureDataSet && PictureDataSet->recNo() >= 0 && PictureDataSet->hasField(PictureField))
        picture = QImage::fromData(PictureDataSet->field(PictureField).toBytes());
    canvas->setPicture(picture);
    // While the window is hidden its final size is not settled; ApplyShowState does the fitting
    // when it is shown.
    if (isVisible())
        canvas->fitPicture();
}

void TPictrue::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Switching the frame hides and shows the window again. That show must neither reset the
    // commands nor move the window back to the centre, which would undo the pinned place.
    if (m_reshowing)
        return;
    ApplyShowState();
    m_positionKind = 0;
    // Half the window is taken off the middle of the free screen area: for 767 x 405 on 1920 x
    // 1040 that is (959, 519) - (383, 202) = (576, 317).
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void TPictrue::ApplyShowState()
{
    // The lower limit is half the page size recorded at this moment, 384 x 203 for 767 x 405 after
    // rounding. Later resizes change the recorded size but not this limit until the next show.
    m_minimumMetafile = m_recordedClient / 2;
    // Set before the editing commands below, which copy their state from this action: they are
    // enabled only on the picture page of an editable show.
    saveAction->setEnabled(Editable);
    canvas->fitPicture();
    pages->setCurrentIndex(PageIndex == 1 ? 1 : 0);
    fontBarAction->setChecked(false);
    // Called directly as well, because setChecked emits nothing when the check was already off.
    showFontBar(false);
    const bool metafile = pages->currentIndex() == 1;
    for (QAction *action : {clockwiseAction, anticlockwiseAction, rotate180Action, actualSizeAction})
        action->setEnabled(!metafile);
    if (metafile)
        saveAction->setEnabled(false);
    for (QAction *action :
         {cropAction, deleteAction, labelAction, lineAction, boxAction, ellipseAction, textAction})
        action->setEnabled(!metafile && saveAction->isEnabled());
    // The bar takes the font before the guard is lifted, so on the first show this filling does
    // not count as a change by the user. A metafile show leaves the guard as it stands.
    if (!metafile) {
        fontBar->showFont(DefaultFont);
        m_fontBarGuard = false;
    }
    arrangeBars();
}

void TPictrue::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Only the record changes here; the metafile picture takes the new page size at the next zoom
    // or fit step.
    if (pages->currentIndex() == 1)
        m_recordedClient = pages->size();
    arrangeBars();
}

void TPictrue::arrangeBars()
{
    // Just above 670 pixels the formula goes negative, for example (671 - 690) / 2 = -9, and a
    // width cannot; at 767 the spacer becomes 38.
    barSpacer->setFixedWidth(qMax(0, PictureGeometry::BottomBarSpacer(width(), barSpacer->width())));
}

// The picture page multiplies its zoom, 1 to 1.2 to 1.44, while the metafile page adds 20 points,
// 100 to 120 to 140 percent.
void TPictrue::zoomIn()
{
    if (pages->currentIndex() == 0)
        canvas->setZoom(canvas->zoom() * PictureGeometry::ZoomStep);
    else
        resizeMetafile(20);
}

void TPictrue::zoomOut()
{
    if (pages->currentIndex() == 0)
        canvas->setZoom(canvas->zoom() / PictureGeometry::ZoomStep);
    else
        resizeMetafile(-20);
}

void TPictrue::actualSize()
{
    canvas->setZoom(1);
}

void TPictrue::fitPicture()
{
    if (pages->currentIndex() == 0) {
        canvas->fitPicture();
    } else {
        // resizeMetafile starts from this percentage, so it has to be reset before the call.
        MetafilePercent = 100;
        resizeMetafile(0);
    }
}

// With a recorded size of 767 x 405 and the limit 384 x 203, zooming out gives 560 x 320 at 80 and
// 420 x 240 at 60 percent. The next step would give 280 x 160, so the picture takes the limit and
// the percentage stays 60; the first step in then leads to 80.
void TPictrue::resizeMetafile(int delta)
{
    const PictureGeometry::MetafileZoom zoom =
        PictureGeometry::MetafileZoomed(MetafilePercent, delta, m_recordedClient, m_minimumMetafile);
    MetafilePercent = zoom.percent;
    image1->resize(zoom.size);
}

void TPictrue::rotateClockwise()
{
    // The angle counts anticlockwise, so a quarter turn clockwise is 360 - 90 = 270.
    canvas->rotatePicture(270);
}

void TPictrue::rotateAnticlockwise()
{
    canvas->rotatePicture(90);
}

void TPictrue::rotate180()
{
    canvas->rotatePicture(180);
}

void TPictrue::cropToggled(bool pressed)
{
    if (pressed) {
        // The tools are released without their handlers, so none of them switches the canvas to
        // object selection; the crop mode is then set.
        releaseTools();
        canvas->setMode(AnnotationCanvas::Mode::CropSelect);
    } else {
        canvas->setMode(AnnotationCanvas::Mode::Scroll);
    }
}

// A double click means two things: with the crop button pressed it cuts the picture to the
// selection, otherwise it toggles full screen. Releasing the button after the cut runs
// cropToggled, which returns the canvas to scrolling.
void TPictrue::viewDoubleClicked()
{
    if (!cropAction->isChecked()) {
        A1Click();
        return;
    }
    canvas->cropToSelection();
    cropAction->setChecked(false);
}

// The menu's check is the record of the full-screen state and is flipped before it is read.
// Setting it from code emits no triggered signal, so this does not call itself. While annotations
// lie on the picture, the window keeps its size.
void TPictrue::A1Click()
{
    if (canvas->hasObjects())
        return;
    fullScreenAction->setChecked(!fullScreenAction->isChecked());
    if (fullScreenAction->isChecked())
        showMaximized();
    else
        showNormal();
}

void TPictrue::deleteObject()
{
    canvas->removeFirstSelected();
}

// Only a callout label starts with a text. Font and colour come from DefaultFont but the alignment
// from the bar itself, so LeftAlignClick has to update DefaultFont before it asks for a style.
AnnotationStyle TPictrue::styleFor(AnnotationKind kind) const
{
    AnnotationStyle style;
    style.text = kind == AnnotationKind::LineLabel ? Ary_Txt.value(1) : QString();
    style.penWidth = 2;
    style.solid = kind != AnnotationKind::Box && kind != AnnotationKind::Ellipse;
    style.font = DefaultFont.font;
    style.colour = DefaultFont.colour;
    style.alignment = fontBar->alignment();
    return style;
}

void TPictrue::releaseTools(QAction *kept)
{
    for (const AnnotationKind kind : ToolKinds) {
        QAction *action = toolAction(kind);
        if (action == kept)
            continue;
        // With its signal passed on, the release would run toolToggled, which switches the canvas
        // to object selection and may hide the font bar just opened for the kept tool.
        const QSignalBlocker blocker(action);
        action->setChecked(false);
    }
}

void TPictrue::toolToggled(AnnotationKind kind, bool pressed)
{
    const bool usesFont = kind == AnnotationKind::LineLabel || kind == AnnotationKind::Text;
    if (pressed) {
        releaseTools(toolAction(kind));
        {
            // Releasing crop through its handler would put the canvas into scrolling mode in the
            // middle of the switch to the tool.
            const QSignalBlocker blocker(cropAction);
            cropAction->setChecked(false);
        }
        canvas->setPutMode(kind, styleFor(kind));
        CurrentMode = ModeName(kind);
    } else {
        canvas->setMode(AnnotationCanvas::Mode::ObjectSelect);
        CurrentMode = u"miObjectSelect"_s;
    }
    if (usesFont) {
        const QSignalBlocker blocker(fontBarAction);
        showFontBar(pressed);
        // The bar has already been switched, so the button only follows it, with its signal
        // blocked. The check copies the bar's real visibility, not the requested one.
        fontBarAction->setChecked(fontBar->isVisible());
    }
}

void TPictrue::showFontBar(bool shown)
{
    fontBar->adjustSize();
    fontBar->setVisible(shown);
}

void TPictrue::objectPut(QGraphicsItem *item)
{
    // A new callout label asks for its text at once; for other items this call does nothing.
    objectDoubleClicked(item);
    const QString mode = AnnotationModeOf(item);
    // The label and line tools stay pressed so that several can be put in a row. Boxes, ellipses
    // and texts are put once, and the canvas then goes over to selecting objects.
    if (mode == ModeName(AnnotationKind::LineLabel) || mode == ModeName(AnnotationKind::PolyLine))
        return;
    releaseTools();
    canvas->setMode(AnnotationCanvas::Mode::ObjectSelect);
    CurrentMode = u"miObjectSelect"_s;
    if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item)) {
        text->setSelected(true);
        // The view needs the keyboard focus before the text item can receive keys, so that typing
        // can begin straight after placing.
        canvas->setFocus();
        text->setFocus();
    }
}

void TPictrue::objectDoubleClicked(QGraphicsItem *item)
{
    auto *label = dynamic_cast<CalloutLabel *>(item);
    if (!label)
        return;
    QString text = label->text();
    // The box edits the local copy, so a cancelled input leaves the label as it was.
    if (InputTextBox(Ary_Txt.value(2), Ary_Txt.value(2), text, InputFilter::FileName, this))
        label->setText(text);
}

// Carries a change of the font bar to the text being edited, to DefaultFont, to the next object to
// be put and to the settings file. The guard stops a change reported during this work from
// starting it again.
void TPictrue::LeftAlignClick()
{
    if (m_fontBarGuard)
        return;
    m_fontBarGuard = true;
    const AnnotationFont chosen = fontBar->font();
    const Qt::Alignment alignment = fontBar->alignment();
    if (QGraphicsTextItem *text = canvas->editedText()) {
        text->setFont(chosen.font);
        text->setDefaultTextColor(chosen.colour);
        QTextOption option = text->document()->defaultTextOption();
        option.setAlignment(alignment);
        text->document()->setDefaultTextOption(option);
    }
    DefaultFont = chosen;
    // Only in put mode is there a waiting style to renew; styleFor reads the DefaultFont assigned
    // just before.
    if (canvas->mode() == AnnotationCanvas::Mode::Put)
        canvas->setNextStyle(styleFor(canvas->putKind()));
    DefaultFont.Write(m_settingsPath);
    m_fontBarGuard = false;
}

void TPictrue::ColorSelectClick()
{
    const QColor chosen = chooseColour(fontBar->colour());
    // A cancelled dialog gives an invalid colour and the bar keeps its own; the call below then
    // merely applies unchanged values again.
    if (chosen.isValid())
        fontBar->setColour(chosen);
    LeftAlignClick();
}

bool TPictrue::reportDataSetError(const QString &text)
{
    SysMgr().ReportDatabaseError(text);
    return false;
}

// Stores the canvas picture in the bound field of the current row. The checks come before the
// merge, so without a row or field the annotations remain separate objects.
void TPictrue::save()
{
    if (!PictureDataSet || !PictureDataSet->isActive() || PictureDataSet->recNo() < 0) {
        reportDataSetError(u"There is no current row to store the picture in."_s);
        return;
    }
    ClientDataSet &dataSet = *PictureDataSet;
    if (!dataSet.hasField(PictureField)) {
        reportDataSetError(u"The data set has no field \"%1\"."_s.arg(PictureField));
        return;
    }
    // The annotations have to be drawn into the picture before it is read, or the stored JPEG
    // would lack them.
    canvas->mergeObjects();
    const QImage picture = canvas->picture();
    const QByteArray jpeg = JpegBytes(picture);
    const bool thumbnail = MakeThumbnail && !ThumbnailField.isEmpty();
    // SizeWithin has already worked out the proportions, so scaled takes its size as given: 1024 x
    // 512 becomes 128 x 64.
    const QByteArray small =
        thumbnail ? JpegBytes(picture.scaled(SizeWithin(picture.size(), PictureGeometry::ThumbnailLimit),
                                             Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                              ThumbnailQuality)
                  : QByteArray();
    // Remembers whether the row was already being edited. Only an edit begun here is cancelled on
    // failure, so pending input of the opener is not thrown away; on success post writes that
    // input along with the picture.
    const bool editing =
        dataSet.state() == ClientDataSet::State::Edit || dataSet.state() == ClientDataSet::State::Insert;
    const bool stored = (editing || dataSet.edit()) && dataSet.setFieldValue(PictureField, jpeg) &&
                        (!thumbnail || dataSet.setFieldValue(ThumbnailField, small)) && dataSet.post();
    if (!stored) {
        // Read before cancel, which could change the data set's error text.
        const QString reason = dataSet.errorText();
        if (!editing)
            dataSet.cancel();
        reportDataSetError(reason);
        return;
    }
    if (TargetView)
        TargetView->update();
}

void TPictrue::returnCommand()
{
    // Only annotations raise the question; without them the window closes at once.
    if (canvas->hasObjects() && !Neighbours().askOkCancel(u"\n"_s + Ary_Txt.value(0)))
        return;
    close();
}

void TPictrue::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // Restored before closing, so that the next show starts with the frame, the bar and the former
    // bounds.
    if (m_pinned)
        Img1Click();
    ClearDataField();
    canvas->removeObjects();
    // Comes last because a receiver may arrange for the window to be freed; the field and the
    // objects are gone by then.
    emit closed();
}

void TPictrue::keyPressEvent(QKeyEvent *event)
{
    // Escape is the return command's key; the dialog's own rejection would skip its question.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Qt hides a visible window when its flags change, so it is shown again if it was visible before.
// The flag around this tells showEvent that it is no new opening.
void TPictrue::setFramed(bool framed)
{
    m_reshowing = true;
    const bool shown = isVisible();
    setWindowFlag(Qt::FramelessWindowHint, !framed);
    if (shown)
        show();
    m_reshowing = false;
}

void TPictrue::dxBarButton19Click()
{
    // A second pin would save the pinned bounds over the real ones, and restoring could no longer
    // find the way back.
    if (m_pinned)
        return;
    m_savedBounds = geometry();
    m_savedPositionKind = m_positionKind;
    m_pinned = true;
    setFramed(false);
    m_positionKind = 1;
    // Placed after the frame is gone, so that 250 x 280 at (0, 90) applies to the frameless
    // window.
    setGeometry(QRect(PictureGeometry::PinnedPlace, PictureGeometry::PinnedSize));
    mainBar->hide();
    fontBarAction->setChecked(false);
    layout()->setContentsMargins(2, 2, 2, 2);
    if (pages->currentIndex() == 0) {
        canvas->fitPicture();
        img1->show();
    } else {
        img2->show();
    }
}

// Undoes the pinning in the same order, frame before bounds. The scroll bar policies are reset
// because the timer may have switched them off, and the label drops the resize cursor set while
// hovering. Does nothing when not pinned, so closeEvent and both restore buttons can share it.
void TPictrue::Img1Click()
{
    if (!m_pinned)
        return;
    m_pinned = false;
    m_timer->stop();
    setFramed(true);
    setGeometry(m_savedBounds);
    m_positionKind = m_savedPositionKind;
    mainBar->show();
    layout()->setContentsMargins(0, 0, 0, 0);
    canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    img1->hide();
    img2->hide();
    image1->unsetCursor();
    // The mode gives the picture page its pointer back.
    canvas->setMode(canvas->mode());
    if (pages->currentIndex() == 0)
        canvas->fitPicture();
}

// Hides the scroll bars and the picture page's restore button once the pointer is outside, then
// stops; entering the canvas starts the timer again. A visible bottom bar means the window is not
// pinned.
void TPictrue::pinnedTimerTick()
{
    if (mainBar->isVisible() || frameGeometry().contains(cursorPosition()))
        return;
    canvas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    canvas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    img1->hide();
    m_timer->stop();
}

// Moves or resizes the pinned window in place of the missing title bar; true means the event is
// used up. Events arrive from several widgets, so positions are taken on the screen and mapped to
// the window.
bool TPictrue::pinnedMouse(QObject *watched, QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (mouse->button() != Qt::LeftButton)
            return false;
        // In a 250 x 280 window a press at (5, 270) lies in the bottom left corner and resizes
        // both sides; the windowing system carries out the resize. A press further in starts a
        // drag.
        const Qt::Edges edges = PictureGeometry::PinnedFrameEdges(size(), mapFromGlobal(global));
        if (edges) {
            if (QWindow *window = windowHandle())
                window->startSystemResize(edges);
            return true;
        }
        m_dragging = true;
        // The distance from the window's corner to the pointer stays constant during the drag:
        // pressed at (100, 200) with the window at (0, 90) it is (100, 110), so a pointer at (130,
        // 220) puts the window at (30, 110).
        m_dragOffset = global - pos();
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragging) {
            move(global - m_dragOffset);
            return true;
        }
        static_cast<QWidget *>(watched)->setCursor(
            FrameCursor(PictureGeometry::PinnedFrameEdges(size(), mapFromGlobal(global))));
        // A hover is passed on, since the canvas still needs the movement to bring up the restore
        // button.
        return false;
    case QEvent::MouseButtonRelease:
        if (!m_dragging)
            return false;
        m_dragging = false;
        return true;
    default:
        return false;
    }
}

bool TPictrue::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // The picture page fits the picture whenever the window's resizing reaches it.
    if (watched == canvas->viewport() && type == QEvent::Resize && pages->currentIndex() == 0)
        canvas->fitPicture();
    // Uses up the double click on the metafile; the picture page reports its own through the
    // canvas signal, where cropping is decided.
    if (watched == image1 && type == QEvent::MouseButtonDblClick) {
        A1Click();
        return true;
    }
    // The wheel zooms the metafile page instead of scrolling it, so the event must not reach the
    // scroll area.
    if (watched == scrollBox->viewport() && type == QEvent::Wheel) {
        if (static_cast<QWheelEvent *>(event)->angleDelta().y() < 0)
            zoomOut();
        else
            zoomIn();
        return true;
    }
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    // Only a pinned window takes these events away from the pages; the double click and wheel
    // handling above applies in either state.
    if (m_pinned && mouse && (watched == this || watched == canvas->viewport() || watched == image1))
        return pinnedMouse(watched, event);
    return QDialog::eventFilter(watched, event);
}
