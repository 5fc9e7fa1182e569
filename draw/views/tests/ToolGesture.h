// One tool's gesture over a fresh drawing of the frame: opens the tool's view, clicks, moves,
// drags and keys in layer units, types the input bar's fields, puts elements into the selection
// and answers the windows the tool opens, as a user does.
#pragma once

#include "GestureFrame.h"
#include "LayerLines.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/tests/KeysIntoNextMenu.h"
#include "draw/views/base/CQoBaseView.h"
#include "draw/views/family/CQoTableToolView.h"
#include "draw/views/family/CTextInputDlg.h"
#include "draw/views/family/CZhiNengInPutDlg.h"
#include "kernel/CZqLayer.h"
#include "kernel/ZqRecords.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPair>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

// The elements of a layer by kind and id; regions and pictures, which have no id, by index.
enum AddedKind
{
    AddedCurve,
    AddedCircle,
    AddedText,
    AddedPart,
    AddedRegion,
    AddedPicture
};
using ElementKey = QPair<int, int>;

inline QSet<ElementKey> ElementsOf(CZqLayer &layer)
{
    QSet<ElementKey> keys;
    for (int i = 0; i < layer.GetCurveApt().GetSize(); ++i)
        keys.insert({AddedCurve, layer.GetCurveApt()[i].GetID()});
    for (int i = 0; i < layer.GetCircleApt().GetSize(); ++i)
        keys.insert({AddedCircle, layer.GetCircleApt()[i].GetID()});
    for (int i = 0; i < layer.GetTextApt().GetSize(); ++i)
        keys.insert({AddedText, layer.GetTextApt()[i].GetID()});
    for (int i = 0; i < layer.GetPartApt().GetSize(); ++i)
        keys.insert({AddedPart, layer.GetPartApt()[i].GetID()});
    for (int i = 0; i < layer.GetFillRegionApt().GetSize(); ++i)
        keys.insert({AddedRegion, i});
    for (int i = 0; i < layer.GetElementRegionApt().GetSize(); ++i)
        keys.insert({AddedPicture, i});
    return keys;
}

class ToolGesture
{
public:
    explicit ToolGesture(GestureFrame &f) : frame(f), layer(f.NewDrawing())
    {
        if (layer)
            before = ElementsOf(*layer);
    }
    // The drawing the gesture starts from is set up: stored as an undo step, and what it holds
    // is not what the gesture adds.
    void Ready()
    {
        layer->DaoSaveTempFile();
        before = ElementsOf(*layer);
    }
    CQoTableToolView *Open(const char *viewClass)
    {
        if (!layer || !frame.SwitchToolView(QLatin1String(viewClass)))
            return nullptr;
        view = frame.ShownTableView(QLatin1String(viewClass));
        return view;
    }
    QWidget *Active() const { return view ? static_cast<QWidget *>(view) : frame.ActiveToolView(); }
    QPoint At(double x, double y) const
    {
        CZqPoint pt(x, y, 0.0);
        if (auto *base = qobject_cast<CQoBaseView *>(Active()))
            base->LayerToDevice(pt);
        return QPoint(qRound(pt.x), qRound(pt.y));
    }
    void Move(double x, double y, Qt::MouseButtons held = Qt::NoButton)
    {
        const QPointF at(At(x, y));
        QMouseEvent move(QEvent::MouseMove, at, Active()->mapToGlobal(at), Qt::NoButton, held,
                         Qt::NoModifier);
        QApplication::sendEvent(Active(), &move);
    }
    void Click(double x, double y, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Move(x, y);
        QTest::mouseClick(Active(), button, modifiers, At(x, y));
    }
    void Key(Qt::Key key) { QTest::keyClick(Active(), key); }
    void SelectAll()
    {
        layer->GetDragInfoApt().clear();
        for (int i = 0; i < layer->GetCurveApt().GetSize(); ++i)
            Select({layer->GetCurveApt()[i].GetID()});
    }
    // Puts the elements into the drag selection, as a box around them does.
    void Select(std::initializer_list<int> ids, int kind = ZQ_KIND_CURVE)
    {
        for (int id : ids)
            layer->GetDragInfoApt().append(GetInfoBy3Val(id, kind, 0));
    }
    void Drag(std::initializer_list<QPointF> path)
    {
        const QPointF first = *path.begin();
        QTest::mousePress(Active(), Qt::LeftButton, Qt::NoModifier, At(first.x(), first.y()));
        QPointF last = first;
        for (const QPointF &p : path) {
            for (int i = 1; i <= 4; ++i) {
                const QPointF step = last + (p - last) * i / 4.0;
                Move(step.x(), step.y(), Qt::LeftButton);
            }
            last = p;
        }
        QTest::mouseRelease(Active(), Qt::LeftButton, Qt::NoModifier, At(last.x(), last.y()));
    }
    // The values typed into the input bar's fields, key by key, as a user types them.
    void Fields(const QString &f1, const QString &f2 = QStringLiteral("0"),
                const QString &f3 = QStringLiteral("0"))
    {
        CZhiNengInPutDlg &bar = frame.InputBar();
        for (const auto &[edit, text] : {std::pair{bar.m_editField1, f1}, std::pair{bar.m_editField2, f2},
                                         std::pair{bar.m_editField3, f3}}) {
            edit->selectAll();
            QTest::keyClicks(edit, text);
            EXPECT_EQ(edit->text(), text) << "the bar took what was typed";
        }
        bar.UpdateData(true);
    }
    int AddLine(std::initializer_list<QPointF> points) { return AddPlainLine(*layer, points); }
    void InputMode(int mode)
    {
        CZhiNengInPutDlg &bar = frame.InputBar();
        bar.UpdateData(true);
        bar.m_nInputMode = mode;
        bar.UpdateData(false);
    }
    // The free pen's two-point construction: a click, space, a second click answered in the menu
    // by its entry, the fields typed and the third click.
    void Construct(int entry, QPointF a, QPointF b, QPointF m, const QString &f1 = QStringLiteral("0"),
                   const QString &f2 = QStringLiteral("0"), const QString &f3 = QStringLiteral("0"))
    {
        Click(a.x(), a.y());
        QTest::keyClick(Active(), Qt::Key_Space);
        std::vector<Qt::Key> keys(size_t(entry), Qt::Key_Down);
        keys.push_back(Qt::Key_Return);
        KeysIntoNextMenu chooser(keys);
        Click(b.x(), b.y());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !chooser.shownItems().isEmpty(); }, 1000)) << "no menu";
        Fields(f1, f2, f3);
        Move(m.x(), m.y());
        Click(m.x(), m.y());
    }
    // Answers the next window of that class once it shows, modal or not.
    // A window that never shows is not answered in a later gesture: the watch ends with this one.
    template <typename Dialog> void WhenShown(std::function<void(Dialog &)> answer)
    {
        auto *poll = new QTimer(&watches);
        QObject::connect(poll, &QTimer::timeout, [poll, answer] {
            for (QWidget *window : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<Dialog *>(window); dialog && dialog->isVisible()) {
                    poll->stop();
                    answer(*dialog);
                    return;
                }
        });
        poll->start(20);
    }
    // The text dialog the label tools open, answered once it shows: typed into and confirmed.
    void AnswerText(const QString &text)
    {
        WhenShown<CTextInputDlg>([text](CTextInputDlg &dialog) {
            qobject_cast<QLineEdit *>(FindControl(&dialog, 1045))->setText(text);
            dialog.OnOK();
        });
    }

    GestureFrame &frame;
    CZqLayer *layer = nullptr;
    CQoTableToolView *view = nullptr;
    QSet<ElementKey> before;
    QObject watches;
};
