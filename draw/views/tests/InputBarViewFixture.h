// A tool view over an empty layer (2 pixels to the millimetre), with a host that carries a
// real tool input bar, its size mode, BaseColor and the notch settings: the fixture of the
// tool libraries' view tests, which pass their tools.
#pragma once

#include "draw/views/family/CZhiNengInPutDlg.h"
#include "draw/views/tests/ToolViewFamilySupport.h"

#include <QPointF>

class InputBarHost : public RecordingHost
{
public:
    // Made before its bar, as the frame makes its host before its bar.
    InputBarHost() { bar->Create(); }
    CZhiNengInPutDlg *InputBar() const override { return bar.get(); }
    int StretchInputFlag() const override { return stretchFlag; }
    void SetStretchInputFlag(int flag) override { stretchFlag = flag; }
    COLORREF BaseColor() const override { return baseColour; }
    QString NotchLength() const override { return notchLength; }
    int NotchLineProperty() const override { return notchLineProperty; }

    std::unique_ptr<CZhiNengInPutDlg> bar = std::make_unique<CZhiNengInPutDlg>(*this);
    int LengthUnit() const override { return unit; }

    int unit = 0;
    int stretchFlag = 1;
    COLORREF baseColour = 0x00FFFF;
    // Unset: moved notches keep their own length and colour.
    QString notchLength;
    int notchLineProperty = -1;
};

struct InputBarViewFixture : FamilyFixture
{
    // tools: the makers of the view's members, a tool library's and the framework's.
    InputBarViewFixture(const QString &viewClass, ToolMakers tools) : FamilyFixture(false, std::move(tools))
    {
        document.SetHost(&barHost);
        layer.DaoSaveTempFile();
        Show(viewClass, 600, 400);
    }
    ~InputBarViewFixture() { view.reset(); }
    // Starts the tool's work on the drawing as it stands: what the test set up is stored.
    void Settle()
    {
        layer.DaoSaveTempFile();
        step = layer.GetCurFileIndex();
        before = layer.ToQodBytes();
    }
    int AddCurve(std::initializer_list<QPointF> points, COLORREF colour = 255)
    {
        CZqCurve curve(1, 0, 1.0, colour);
        curve.SetIsDrawStaEndpt(0);
        for (const QPointF &p : points)
            curve.m_ptArray.append(CZqPoint(p.x(), p.y(), 0.0));
        return layer.AddCurve(curve);
    }
    CZqCurve &Curve(int index) { return layer.GetCurveApt()[index]; }
    CZqCurve *CurveById(int id) { return layer.GetCurveByInfo(id, ZQ_KIND_CURVE, 0); }
    // A pick: a press, a move of less than one unit with the button held, the release there.
    void Click(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonDown, Device(x, y), modifiers);
        Send(ToolMessage::MouseMove, Device(x + 0.5, y), modifiers, Qt::LeftButton);
        Send(ToolMessage::LButtonUp, Device(x + 0.5, y), modifiers);
    }
    void RightClick(double x = 190, double y = 140)
    {
        Send(ToolMessage::RButtonDown, Device(x, y));
        Send(ToolMessage::RButtonUp, Device(x, y));
    }
    void Press(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonDown, Device(x, y), modifiers);
        last = QPointF(x, y);
    }
    void MoveTo(double x, double y, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 1; i <= 4; ++i) {
            const QPointF at = last + (QPointF(x, y) - last) * i / 4.0;
            Send(ToolMessage::MouseMove, Device(at.x(), at.y()), modifiers, Qt::LeftButton);
        }
        last = QPointF(x, y);
    }
    void Release(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Send(ToolMessage::LButtonUp, Device(last.x(), last.y()), modifiers);
    }
    // A rubber band from one corner to the other.
    void Box(double x1, double y1, double x2, double y2)
    {
        Press(x1, y1);
        MoveTo(x2, y2);
        Release();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(view.get(), key, modifiers);
    }
    QStringList Typed()
    {
        barHost.bar->UpdateData(true);
        return {barHost.bar->m_strField1, barHost.bar->m_strField2};
    }
    void Type(const QString &first, const QString &second)
    {
        barHost.bar->UpdateData(true);
        barHost.bar->m_strField1 = first;
        barHost.bar->m_strField2 = second;
        barHost.bar->UpdateData(false);
    }
    void ExpectOneUndoStep()
    {
        EXPECT_EQ(layer.GetCurFileIndex(), step + 1);
        EXPECT_EQ(host.lostEdits, QStringList());
        EXPECT_EQ(barHost.lostEdits, QStringList());
        EXPECT_TRUE(layer.IsSnapshotCurrent());
        const QByteArray after = layer.ToQodBytes();
        EXPECT_TRUE(view->OnViewCommand(32881));
        EXPECT_EQ(layer.ToQodBytes(), before);
        EXPECT_TRUE(view->OnViewCommand(32882));
        EXPECT_EQ(layer.ToQodBytes(), after);
    }
    void Screenshot(const QString &name)
    {
        const QString shots = QStringLiteral(QELVO_SCREENSHOT_DIR);
        QDir().mkpath(shots);
        view->grab().save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    InputBarHost barHost;
    QPointF last;
    int step = 0;
    QByteArray before;
};

inline void ExpectPoints(const CZqCurve &curve, std::initializer_list<QPointF> points, double tol = 1e-6)
{
    ASSERT_EQ(curve.GetPtSize(), static_cast<int>(points.size()));
    int i = 0;
    for (const QPointF &p : points) {
        EXPECT_NEAR(curve.GetPoint(i).x, p.x(), tol) << i;
        EXPECT_NEAR(curve.GetPoint(i).y, p.y(), tol) << i;
        ++i;
    }
}
