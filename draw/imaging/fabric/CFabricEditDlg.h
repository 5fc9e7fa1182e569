// The fabric editing dialog (919, "面料编辑"), one for the whole program. A designer loads a
// fabric picture (a file, a screen capture or a picture handed over), turns it, warps it with
// the mouse, whitens spots, cuts a vertical strip out and frames the repeat tile. The frame's
// content cut out of the turned picture, with the hue slider's shift, is the result: previewed
// 3 x 3, saved as a 3 x 3 file, put on a trend board, kept in the list of edited images with
// its nearest library colour, or handed back as the base fabric (1102).
#pragma once

#include "FabricEditGeometry.h"
#include "FabricImageEntry.h"

#include "draw/dialogs/CBCGPBaseLanguageDlg.h"
#include "draw/imaging/warper/Warper.h"

#include <QByteArray>
#include <QImage>
#include <QList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CMatPicButton;
class CRangeSliderCtrl;
class FabricEditContext;
class QComboBox;
class QPushButton;
class QScrollBar;
class QSlider;

class CFabricEditDlg : public CBCGPBaseLanguageDlg
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 919;
    static constexpr int ResultSaved = 1102;
    static constexpr int ResultCancel = 1103;
    static constexpr int ResultClosed = 0;
    static constexpr int RangeSliderId = 139;
    static constexpr int FirstThumbnailId = 8763;
    static constexpr int ThumbnailCount = 6;

    enum Control
    {
        PicturePaneId = 1353,
        PreviewPaneId = 1354,
        HueSliderId = 1343,
        OpenId = 1042,
        BackToBaseFabricId = 1102,
        SaveTileId = 1043,
        CaptureId = 1045,
        StripId = 1048,
        SaveToTrendId = 1046,
        AddToListId = 1122,
        TurnRightId = 1120,
        TurnLeftId = 1121,
        TurnBackId = 1044,
        RestoreId = 1050,
        WarpTypeId = 1372,
        RangeSliderPlaceId = 1479,
        ThumbnailPlaceId = 1488,
        ThumbnailScrollId = 1511
    };
    enum Mode
    {
        NormalMode = 0,
        RotateMode = 1,
        WhitenMode = 2
    };

    // The program's one dialog, made on first use; freed with the application object.
    static CFabricEditDlg &GetInstance();

    void SetContext(FabricEditContext *context) { m_context = context; }
    FabricEditContext *Context() const { return m_context; }

    // A run in place of the window's: answers the result and may set the result texts.
    using Runner = std::function<int(CFabricEditDlg &)>;
    void SetRunner(Runner runner) { m_runner = std::move(runner); }

    // A picture handed over as a stream; the dialog keeps a copy, read at the next opening.
    void SetPictureStream(const QByteArray &stream) { m_pictureStream = stream; }
    const QByteArray &PictureStream() const { return m_pictureStream; }

    // Modal: 1102 when the result was handed back (its paths then set), 0 when closed.
    int DoModal();
    // Modeless, as the main frame opens it.
    void ShowModeless();
    // Closing lets go of the pictures of this opening; the next one loads them again.
    void done(int result) override;

    // The list of edited images; its readers may change the texts of its entries in place.
    const QList<FabricImageEntry> &ImageList() const { return m_imageList; }
    QList<FabricImageEntry> &ImageList() { return m_imageList; }
    void ClearImageList() { m_imageList.clear(); }

    // The picture being edited (set by callers, by opening a file and by a capture or a
    // handed-over stream), the result written by 1046 and 1102, and the trend button's flag.
    QString m_strPicturePath;
    QString m_strSecondPicturePath;
    int m_bReference = 0;
    // The material code: the first part of the list entries' labels (their variant codes).
    QString m_strLabelPrefix;

    // The commands, as their buttons run them.
    void OnOpenPicture();
    void OnSaveTile();
    void OnCaptureScreen();
    void OnSaveToTrend();
    void OnCutStrip();
    void OnRestore();
    void OnBackToBaseFabric();
    void OnTurn(float degrees);
    void OnTurnBack();
    void OnAddToList();

    const FabricEditGeometry::FloatRect &Frame() const { return m_frame; }
    const FabricEditGeometry::Handles &FrameHandles() const { return m_handles; }
    const FabricEditGeometry::FloatRect &Displayed() const { return m_displayed; }
    FabricEditGeometry::Pane PicturePane() const;
    float RotationAngle() const { return m_rotationAngle; }
    int WarpRadius() const { return m_warpRadius; }
    int WarpType() const { return m_warpType; }
    int CurrentMode() const { return m_mode; }
    int DragFlag() const { return m_dragFlag; }
    const QImage &DisplayPicture() const { return m_displayPicture; }
    const QImage &Cut() const { return m_cut; }
    const QImage &AdjustedCut() const { return m_adjustedCut; }
    bool StripLinesShown() const { return m_stripLines; }
    CRangeSliderCtrl *RangeSlider() const { return m_rangeSlider; }
    QSlider *HueSlider() const { return m_hueSlider; }
    QScrollBar *ThumbnailScroll() const { return m_thumbnailScroll; }
    CMatPicButton *Thumbnail(int index) const { return m_thumbnails[size_t(index)]; }

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void reject() override;

private:
    CFabricEditDlg();
    void PrepareOpening();
    void LoadPicture(const QImage &picture);
    void RebuildWarper();
    void MakeCut();
    void RefreshThumbnails();
    void OnHueSliderAction(int action);
    void ApplyHue();
    QString SaveResult();
    void OnPaneButtonDown(const QPoint &point);
    void OnPaneMouseMove(const QPoint &point);
    void OnPaneButtonUp(const QPoint &point);
    bool PaneTakes(const QPoint &point) const;
    // The pane point in picture pixels, when it lies on the picture.
    std::optional<ImageWarper::Point> PicturePointOf(const QPoint &point) const;
    void SetHoverCursor(const QPoint &point);
    void WhitenFrameArea();
    void PaintWarpedRegion(const ImageWarper::WarpedImage &region);
    void PaintPreview(QPainter &painter);
    FabricEditGeometry::Pane PaneOf(int controlId) const;
    void SetMode(int mode);
    void ArrangeControls();

    FabricEditContext *m_context = nullptr;
    Runner m_runner;
    QByteArray m_pictureStream;

    FabricEditGeometry::FloatRect m_frame;
    FabricEditGeometry::Handles m_handles{};
    bool m_buttonDown = false;
    int m_dragFlag = -1;
    QPoint m_lastPointer;
    FabricEditGeometry::FloatRect m_displayed;
    QImage m_cut;
    QImage m_adjustedCut;
    QImage m_rotatedPicture;
    int m_mode = NormalMode;
    QPoint m_rotationCentre;
    QPoint m_lastRotationPoint;
    bool m_rotating = false;
    float m_rotationAngle = 0.0f;
    ImageWarper::ImageData m_workingImage;
    std::unique_ptr<ImageWarper::Warper> m_warper;
    int m_warpRadius = 20;
    int m_warpType = 0;
    bool m_warping = false;
    double m_xScale = 1.0;
    double m_yScale = 1.0;
    QPoint m_pictureOrigin;
    QImage m_displayPicture;
    bool m_stripLines = false;
    std::array<CMatPicButton *, ThumbnailCount> m_thumbnails{};
    QList<FabricImageEntry> m_imageList;
    int m_thumbnailCounter = 0;

    QWidget *m_picturePane;
    QWidget *m_previewPane;
    QSlider *m_hueSlider;
    CRangeSliderCtrl *m_rangeSlider;
    QWidget *m_rangeSliderPlace;
    QWidget *m_thumbnailPlace;
    QScrollBar *m_thumbnailScroll;
    QComboBox *m_warpTypeBox;
    QPushButton *m_captureButton;
    QPushButton *m_saveToTrendButton;
};
