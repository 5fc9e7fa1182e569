// A plain layer with its snapshot folder, a document over it, a host that records what the
// views hand the program, and the select pattern view as the test view (the tool view pattern
// with the select tool alone). Clicks and keys go in layer units through the view.
#pragma once

#include "CQoBaseView.h"
#include "CQoSelectPatternView.h"
#include "CQoViewHost.h"
#include "KeyCodes.h"

#include "kernel/CZqLayer.h"
#include "libs/sqldb/CSQLDataSetBase.h"

#include <QDir>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

class RecordingHost : public CQoViewHost
{
public:
    bool HasMainWindow() const override { return mainWindow; }
    COLORREF BackgroundColor() const override { return background; }
    void Trace(const QString &text) override { traces << text; }
    void ReportLostEdit(const QString &viewClass, const QString &message) override
    {
        lostEdits << viewClass + QStringLiteral(": ") + message;
    }
    void ReportExtraSteps(const QString &viewClass, const QString &message, int steps) override
    {
        extraSteps << QStringLiteral("%1: %2 %3").arg(viewClass, message).arg(steps);
    }
    void SetMarkLineColor(COLORREF c) override { markLineColour = c; }
    QString ZoomBoxText() const override { return zoomText; }
    void SetZoomBoxText(const QString &text) override { zoomText = text; }
    int ZoomBoxIndex() const override { return zoomIndex; }
    void SetZoomBoxIndex(int index) override
    {
        static const char *entries[] = {"800%", "600%", "400%", "300%", "200%", "100%",
                                        "75%",  "50%",  "25%",  "10%",  "Auto"};
        zoomIndex = index;
        zoomText = QString::fromLatin1(entries[index]);
    }
    int ZoomSliderPos() const override { return sliderPos; }
    void SetZoomSliderPos(int pos) override { sliderPos = pos; }
    void SetZoomPaneText(const QString &text) override { paneText = text; }
    QString ActiveToolViewClassName() const override { return activeClass; }
    void SwitchTool(int tool) override { switchedTools << tool; }
    void ActivateToolByClassName(const QString &name) override { activatedClasses << name; }
    int LengthUnit() const override { return lengthUnit; }
    int CurrentFillValue() const override { return fillValue; }
    int CurrentFillKind() const override { return fillKind; }
    QList<EffectBrush> OpenEffectBrushes() const override { return effectBrushes; }
    std::optional<TexturePanelValues> ReadTexturePanel() const override { return texturePanel; }
    void EnableTexturePanel(bool on) override { texturePanelEnabled << on; }
    void SetTexturePanel(const TexturePanelValues &values) override { texturePanelShown << values; }
    int FabricMoveStep() const override { return fabricMoveStep; }
    void StartEffectFillOn(int region) override { effectFillRegions << region; }
    CSQLDataSetBase *DataSet() const override { return dataSet; }
    QString ProgramFolder() const override { return programFolder; }
    QWidget *MainFramePanel(const QString &className) const override { return panels.value(className); }
    QString UserCode() const override { return userCode; }
    int IsGovernor() const override { return governor; }
    void RunFrameCommand(int command) override { runFrameCommands << command; }
    CQoBaseView *ActiveToolView() const override { return activeView; }
    CQoViewDocument *ActiveDocument() const override { return activeDocument; }
    MaterialContext *Materials() override { return materials; }
    CZhiNengInPutDlg *InputBar() const override { return inputBar; }
    const ToolMakers *Tools() const override { return tools; }
    int ChooseSewLineTypes(SewLineChoices &lines) override
    {
        return sewLineTypes ? sewLineTypes(lines) : kSewLineTypeCancel;
    }
    void ShowPopupMessage(int picture, const QString &title, const QString &message,
                          const QString &caption) override
    {
        popups << QStringList{QString::number(picture), title, message, caption};
    }
    void HideInputBar() override { ++inputBarHides; }
    void ShowStatusHint(const QString &text) override { hint = text; }
    QRect CoveredArea(const QWidget &) const override { return covered; }
    void RefreshLabelInfoPanel() override { panelRefreshes << QStringLiteral("label"); }
    void RefreshSpecInfoPanel() override { panelRefreshes << QStringLiteral("size table"); }

    bool mainWindow = true;
    COLORREF background = 0x000000;
    // The status bar's hint line, how often the input bar was hidden and the part of every
    // view the frame's floating windows cover.
    QString hint;
    int inputBarHides = 0;
    QRect covered;
    // Views whose routed message left an edit without its undo step.
    QStringList lostEdits;
    QStringList extraSteps;
    QStringList traces;
    COLORREF markLineColour = 0;
    QString zoomText = QStringLiteral("100%");
    int zoomIndex = 5;
    int sliderPos = 100;
    QString paneText;
    QString activeClass;
    QList<int> switchedTools;
    QStringList activatedClasses;
    int lengthUnit = 0;
    // The registry the base views make their seam-walk engine from; none unless a test sets it.
    const ToolMakers *tools = nullptr;
    // The sewing line type dialog's answer; none cancels.
    std::function<int(SewLineChoices &)> sewLineTypes;
    int fillValue = 0;
    int fillKind = 0;
    QList<EffectBrush> effectBrushes;
    std::optional<TexturePanelValues> texturePanel;
    QList<bool> texturePanelEnabled;
    QList<TexturePanelValues> texturePanelShown;
    int fabricMoveStep = 50;
    QList<int> effectFillRegions;
    CSQLDataSetBase *dataSet = nullptr;
    QString programFolder = QDir::tempPath() + QStringLiteral("/");
    QHash<QString, QWidget *> panels;
    QString userCode;
    int governor = 0;
    QList<int> runFrameCommands;
    CQoBaseView *activeView = nullptr;
    CQoViewDocument *activeDocument = nullptr;
    MaterialContext *materials = nullptr;
    CZhiNengInPutDlg *inputBar = nullptr;
    QList<QStringList> popups;
    QStringList panelRefreshes;
};

using SelectTestView = CQoSelectPatternView;

// A layer with a snapshot history, its document and a shown test view mapping 2 pixels to
// the millimetre.
// A fill of a colour over a square outline of the given corner and side.
inline FillColorRegion FillSquare(double left, double top, double side, COLORREF colour)
{
    CZqCurve outline(CZqCurve::StylePolyline, 0, 1.0, 0xFFFFFF);
    for (const QPointF pt : {QPointF(left, top), QPointF(left + side, top), QPointF(left + side, top + side),
                             QPointF(left, top + side), QPointF(left, top)})
        outline.m_ptArray.append(CZqPoint(pt.x(), pt.y(), 0.0));
    FillColorRegion region;
    region.fillColor = colour;
    CurveRecord record;
    record.curve = outline;
    region.outlineRecords.append(record);
    return region;
}

struct ViewFixture
{
    ViewFixture()
    {
        // As the frame does: the document carries the host to its views; a pane or dialog
        // under test is handed it.
        document.SetHost(&host);
        layer.SetTempFileInfo(folder.path(), QStringLiteral("f"), QStringLiteral(".qod"));
        layer.DaoTempFileSave(1, 0, QString());
        document.GetViewMapping().SetViewportExt(2000, 2000);
        host.OpMode().current = -1;
        host.OpMode().pressFrame = 0;
    }
    ~ViewFixture() { view.reset(); }
    SelectTestView &Show()
    {
        view = std::make_unique<SelectTestView>(&document);
        view->resize(400, 300);
        view->OnInitialUpdate();
        view->show();
        view->RefreshView();
        return *view;
    }
    QPoint Device(double x, double y) const
    {
        document.GetViewMapping().LayerToDevice(x, y);
        return QPoint(RoundHalfUp(x), RoundHalfUp(y));
    }
    int AddLine(double x1, double y1, double x2, double y2, COLORREF colour = 255)
    {
        CZqCurve curve(1, 0, 1.0, colour);
        curve.SetIsDrawStaEndpt(0);
        curve.m_ptArray.append(CZqPoint(x1, y1, 0.0));
        curve.m_ptArray.append(CZqPoint(x2, y2, 0.0));
        return layer.AddCurve(curve);
    }
    // Eight coloured lines, one line across them (its id comes back) and a fill under both.
    int AddCrossedLinesOverAFill()
    {
        for (int i = 0; i < 8; ++i)
            AddLine(10 + 20 * i, 5, 40 + 15 * i, 140, COLORREF(0x2F4F6F * (i + 1)) & 0xFFFFFF);
        const int crossing = AddLine(5, 70, 190, 80, 0x00FFFF);
        layer.AddRegion(FillSquare(40, 30, 90, 0x3366CC));
        return crossing;
    }
    void Click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, modifiers, Device(x, y));
        QTest::mouseRelease(view.get(), Qt::LeftButton, modifiers, Device(x, y));
    }
    // Press at the first point, move with the button held through the second to the third, release.
    void Drag(double x1, double y1, double x2, double y2, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(view.get(), Qt::LeftButton, modifiers, Device(x1, y1));
        Move(x1 + 0.5, y1 + 0.5, Qt::LeftButton, modifiers);
        Move(x2, y2, Qt::LeftButton, modifiers);
        QTest::mouseRelease(view.get(), Qt::LeftButton, modifiers, Device(x2, y2));
    }
    void Move(double x, double y, Qt::MouseButtons buttons = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(Device(x, y)), view->mapToGlobal(QPointF(Device(x, y))),
                         Qt::NoButton, buttons, modifiers);
        QApplication::sendEvent(view.get(), &move);
    }
    void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view.get(), static_cast<Qt::Key>(qtKey), modifiers);
    }
    QList<int> Ids(const ZqList<QOELEMENTINFO> &list) const
    {
        QList<int> ids;
        for (const QOELEMENTINFO &info : list)
            ids << info.id;
        return ids;
    }

    RecordingHost host;
    QTemporaryDir folder;
    CZqLayer layer;
    CQoViewDocument document{&layer};
    std::unique_ptr<SelectTestView> view;
};
