#pragma once

#include "AnnotationFont.h"
#include "AnnotationItems.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class AnnotationCanvas;
class ClientDataSet;
class ClockTimer;
class FormLanguage;
class PictureFontBar;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QStackedWidget;
class QToolBar;
class QToolButton;
class TimerClock;

// The client's picture window "图像预览": shows the picture of a blob field of a data set's
// current row, zooms, turns, crops and annotates it with lines, boxes, ellipses, texts and
// callout labels and, when the opener allows it, writes the result back into that field as
// a JPEG (with a thumbnail when asked). A metafile is shown read-only on a second page. Pinned,
// it is a small frameless window above the others at the left edge of the screen.
class TPictrue final : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MessageCount = 5;

    // programFolder: where the settings file with the annotation font lies.
    TPictrue(const FormLanguage &language, const QString &programFolder, TimerClock &clock,
             QWidget *parent = nullptr);
    ~TPictrue() override;

    // Shows the field of the data set's current row (and follows the row); targetView, the
    // opener's own view of the same field, is repainted after a save. Neither is owned.
    void BindPictureField(ClientDataSet *dataSet, const QString &fieldName, QWidget *targetView);
    // Shows a copy of the picture's bytes, bound to no data set.
    void ShowPictureCopy(const QByteArray &bytes);
    // Loads the metafile page: the drawn metafile (within MetafilePictureLimit pixels on its
    // longer side; the page stretches it), else a note when its records cannot be drawn.
    void LoadMetafile(const QByteArray &bytes);
    static constexpr int MetafilePictureLimit = 2048;
    // Forgets the bound field and shows no picture.
    void ClearDataField();
    // The show steps: page, enabled commands, font bar and bars.
    void ApplyShowState();

    bool Editable = false;
    bool MakeThumbnail = false;
    QString ThumbnailField;
    int PageIndex = 0;
    QPointer<ClientDataSet> PictureDataSet;
    QString PictureField;
    QPointer<QWidget> TargetView;
    QStringList Ary_Txt;
    int MetafilePercent = 100;
    AnnotationFont DefaultFont;
    QString CurrentMode;

    // The commands of the bottom bar and the pop-up menu.
    void zoomIn();
    void zoomOut();
    void actualSize();
    void fitPicture();
    void rotateClockwise();
    void rotateAnticlockwise();
    void rotate180();
    void deleteObject();
    void save();
    // 返回, "关闭" and Escape: asks text 0 first while there are objects.
    void returnCommand();
    void dxBarButton19Click(); // pin
    void Img1Click();          // restore from pinned
    void A1Click();            // full screen
    void LeftAlignClick();     // any change of the font bar
    void ColorSelectClick();

    bool pinned() const { return m_pinned; }
    QRect savedBounds() const { return m_savedBounds; }

    // Seams: the colour dialog (an invalid colour when cancelled) and the pointer's place.
    std::function<QColor(const QColor &current)> chooseColour;
    std::function<QPoint()> cursorPosition;

    AnnotationCanvas *canvas;
    QStackedWidget *pages;
    QScrollArea *scrollBox;
    QLabel *image1;
    QLabel *metafileNote;
    QToolButton *img1;
    QToolButton *img2;
    PictureFontBar *fontBar;
    QToolBar *mainBar;
    QWidget *barSpacer;
    QMenu *popupMenu;

    QAction *pinAction;
    QAction *zoomInAction;
    QAction *zoomOutAction;
    QAction *actualSizeAction;
    QAction *fitAction;
    QAction *rotate180Action;
    QAction *clockwiseAction;
    QAction *anticlockwiseAction;
    QAction *cropAction;
    QAction *deleteAction;
    QAction *lineAction;
    QAction *boxAction;
    QAction *ellipseAction;
    QAction *textAction;
    QAction *labelAction;
    QAction *fontBarAction;
    QAction *saveAction;
    QAction *returnAction;
    QAction *fullScreenAction;

signals:
    // The window has closed (after FormClose).
    void closed();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate(const FormLanguage &language);
    void buildPages();
    void buildBars();
    void connectCanvas();
    QAction *barAction(const char *name, const QString &caption, const char *icon, bool checkable = false);
    QAction *toolAction(AnnotationKind kind) const;
    void toolToggled(AnnotationKind kind, bool pressed);
    void cropToggled(bool pressed);
    // Releases the tool buttons but the one kept, without their handlers.
    void releaseTools(QAction *kept = nullptr);
    void objectPut(QGraphicsItem *item);
    void objectDoubleClicked(QGraphicsItem *item);
    void viewDoubleClicked();
    void loadBoundPicture();
    void disconnectDataSet();
    void resizeMetafile(int delta);
    void arrangeBars();
    void showFontBar(bool shown);
    bool pinnedMouse(QObject *watched, QEvent *event);
    void pinnedTimerTick();
    void setFramed(bool framed);
    AnnotationStyle styleFor(AnnotationKind kind) const;
    bool reportDataSetError(const QString &text);

    QString m_settingsPath;
    std::unique_ptr<ClockTimer> m_timer;
    QList<QMetaObject::Connection> m_dataSetConnections;
    QSize m_recordedClient{767, 405};
    QSize m_minimumMetafile;
    QRect m_savedBounds;
    int m_positionKind = 0;
    int m_savedPositionKind = 0;
    bool m_fontBarGuard = true;
    bool m_pinned = false;
    bool m_reshowing = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
