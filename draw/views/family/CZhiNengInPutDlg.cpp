#include "CZhiNengInPutDlg.h"

#include "InputFieldRule.h"
#include "ViewRegistry.h"
#include "base/CQoBaseView.h"
#include "base/CQoViewHost.h"
#include "base/OpMode.h"

#include "draw/dialogs/ControlId.h"
#include "draw/dialogs/controls/COwnerDrawCombo.h"
#include "kernel/CZqMeasure.h"
#include "libs/sqldb/AfxMessageBox.h"
#include "libs/sqldb/AfxTexts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

namespace {

constexpr int LabelWidth = 44;
constexpr int EditWidth = 56;
// The labels stand on a light grey-blue ground.
const QColor LabelGround(238, 238, 244);

// The last text of a field that its label's rule took.
constexpr const char *AcceptedTextProperty = "acceptedText";

constexpr int RatioLabel1 = 61648, RatioLabel2 = 61649, ValueLabel1 = 62121, ValueLabel2 = 62122;

bool IsInputEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return true;
    default:
        return false;
    }
}

bool IsEnterOrEscape(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

} // namespace

CZhiNengInPutDlg::CZhiNengInPutDlg(CQoViewHost &host, QWidget *parent)
    : CResizableDialog(TemplateId, parent), m_host(host)
{
    setWindowFlags(Qt::Widget);
    // A child of the frame: the bar paints its own ground under the controls.
    setAutoFillBackground(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(4);
    // Template order, which is also the tab order.
    m_editField0 = addEdit(1018);
    m_lblField1 = addLabel(1030, "长度");
    m_editField1 = addEdit(1014);
    m_lblField2 = addLabel(1031, "宽度");
    m_editField2 = addEdit(1015);
    m_lblField3 = addLabel(1155, "形态");
    m_editField3 = addEdit(1016);
    m_lblRefusal = new QLabel(this);
    m_lblRefusal->setObjectName(QStringLiteral("FieldRefusal"));
    QPalette refusalText = m_lblRefusal->palette();
    refusalText.setColor(QPalette::WindowText, QColor(200, 0, 0));
    m_lblRefusal->setPalette(refusalText);
    m_lblRefusal->hide();
    m_btnA = addRadio(1013, "A");
    m_btnB = addRadio(1017, "B");
    m_btnC = addRadio(1019, "C");
    m_wndSlider = new QSlider(Qt::Horizontal, this);
    SetControlId(m_wndSlider, 1343);
    m_wndSlider->setTickPosition(QSlider::NoTicks);
    m_wndSlider->setFixedWidth(108);
    m_wndStyleCombo = new COwnerDrawCombo(this, StyleComboId);
    m_wndStyleCombo->setFixedWidth(111);
    m_wndStyleCombo->setFocusPolicy(Qt::StrongFocus);
    // Left to right as the template places them.
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_wndStyleCombo, m_wndSlider, m_lblField1, m_editField1, m_lblField2, m_editField2, m_lblField3,
             m_editField3, m_lblRefusal, m_btnC, m_btnA, m_btnB, m_editField0})
        row->addWidget(control);
    row->addStretch(1);
    QWidget *const tabOrder[] = {m_editField0, m_editField1, m_editField2, m_editField3,   m_btnA,
                                 m_btnB,       m_btnC,       m_wndSlider,  m_wndStyleCombo};
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    for (const auto &[edit, label] :
         {std::pair{m_editField1, m_lblField1}, std::pair{m_editField2, m_lblField2},
          std::pair{m_editField3, m_lblField3}}) {
        connect(edit, &QLineEdit::textChanged, this, [edit, label](const QString &text) {
            if (InputFieldRule::Refusal(label->text(), text).isEmpty())
                edit->setProperty(AcceptedTextProperty, text);
        });
        connect(edit, &QLineEdit::textEdited, this,
                [this, edit, label](const QString &text) { OnFieldEdited(*edit, *label, text); });
    }
    connect(m_btnA, &QRadioButton::clicked, this, &CZhiNengInPutDlg::OnRatioMode);
    connect(m_btnB, &QRadioButton::clicked, this, &CZhiNengInPutDlg::OnValueMode);
    connect(m_btnC, &QRadioButton::clicked, this, &CZhiNengInPutDlg::OnArtPenMode);
    connect(m_wndSlider, &QSlider::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            OnHScroll(LineLeft, 0);
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            OnHScroll(LineRight, 0);
            break;
        case QAbstractSlider::SliderPageStepSub:
            OnHScroll(PageLeft, 0);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            OnHScroll(PageRight, 0);
            break;
        case QAbstractSlider::SliderMove:
            OnHScroll(ThumbTrack, m_wndSlider->sliderPosition());
            break;
        default:
            OnHScroll(EndScroll, 0);
            break;
        }
    });
    installEventFilter(this);
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

void CZhiNengInPutDlg::OnFieldEdited(QLineEdit &edit, const QLabel &label, const QString &text)
{
    const QString refusal = InputFieldRule::Refusal(label.text(), text);
    m_lblRefusal->setText(refusal);
    m_lblRefusal->setVisible(!refusal.isEmpty());
    if (refusal.isEmpty())
        return;
    // The field goes back to what it held before the refused key.
    edit.setText(edit.property(AcceptedTextProperty).toString());
    UpdateData(true);
}

QString CZhiNengInPutDlg::FieldRefusal() const
{
    return m_lblRefusal->isHidden() ? QString() : m_lblRefusal->text();
}

QLineEdit *CZhiNengInPutDlg::addEdit(int id)
{
    auto *edit = new QLineEdit(this);
    SetControlId(edit, id);
    edit->setFixedWidth(EditWidth);
    return edit;
}

QLabel *CZhiNengInPutDlg::addLabel(int id, const char *text)
{
    auto *label = new QLabel(QString::fromUtf8(text), this);
    SetControlId(label, id);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(LabelWidth);
    QPalette ground = label->palette();
    ground.setColor(QPalette::Window, LabelGround);
    label->setPalette(ground);
    label->setAutoFillBackground(true);
    return label;
}

QRadioButton *CZhiNengInPutDlg::addRadio(int id, const char *text)
{
    auto *radio = new QRadioButton(QString::fromUtf8(text), this);
    SetControlId(radio, id);
    return radio;
}

bool CZhiNengInPutDlg::OnInitDialog()
{
    CResizableDialog::OnInitDialog();
    UpdateData(false);
    int &pressFrame = m_host.OpMode().pressFrame;
    if (pressFrame == 0)
        pressFrame = 1;
    m_wndSlider->setRange(0, 100);
    m_wndSlider->setSingleStep(1);
    m_wndSlider->setPageStep(1);
    m_wndSlider->setValue(20);
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{m_lblField3, m_lblField2, m_lblField1, m_editField1, m_editField2,
                                          m_editField3, m_btnA, m_btnB, m_editField0, m_wndSlider})
        hidden->hide();
    std::fill(std::begin(m_nFractionTarget), std::end(m_nFractionTarget), 0);
    move(600, 90);
    for (int band = 0; band < StyleCount; ++band)
        m_wndStyleCombo->AddItem(band);
    m_wndStyleCombo->setCurrentIndex(0);
    return true;
}

QLineEdit *CZhiNengInPutDlg::Field(int index) const
{
    QLineEdit *const fields[4] = {m_editField0, m_editField1, m_editField2, m_editField3};
    return index >= 0 && index < 4 ? fields[index] : nullptr;
}

void CZhiNengInPutDlg::UpdateData(bool saveAndValidate)
{
    QString *const values[4] = {&m_strField0, &m_strField1, &m_strField2, &m_strField3};
    QRadioButton *const radios[3] = {m_btnA, m_btnB, m_btnC};
    if (saveAndValidate) {
        for (int i = 0; i < 4; ++i)
            *values[i] = Field(i)->text();
        m_nInputMode = -1;
        for (int i = 0; i < 3; ++i) {
            if (radios[i]->isChecked())
                m_nInputMode = i;
        }
        return;
    }
    for (int i = 0; i < 4; ++i) {
        if (Field(i)->text() != *values[i])
            Field(i)->setText(*values[i]);
    }
    // Auto-exclusive buttons cannot be unchecked one by one.
    for (QRadioButton *radio : radios)
        radio->setAutoExclusive(false);
    for (int i = 0; i < 3; ++i)
        radios[i]->setChecked(i == m_nInputMode);
    for (QRadioButton *radio : radios)
        radio->setAutoExclusive(true);
}

QString CZhiNengInPutDlg::WithInchFraction(const QString &text, const QString &fraction)
{
    QString whole = text;
    const qsizetype inchMark = text.indexOf(QLatin1Char('\''));
    if (inchMark >= 0)
        whole = text.left(inchMark);
    else if (text.contains(QLatin1Char('/')))
        whole.clear();
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return whole + fraction;
}

bool CZhiNengInPutDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (IsInputEvent(event->type()))
        UpdateData(true);
    // A key once, where it arrives: not again as it travels on to the bar.
    if (event->type() == QEvent::KeyPress && watched == QApplication::focusWidget() &&
        OnKeyDown(*static_cast<QKeyEvent *>(event)))
        return true;
    return CResizableDialog::eventFilter(watched, event);
}

void CZhiNengInPutDlg::keyPressEvent(QKeyEvent *event)
{
    // Enter and Escape never press a button or close the bar.
    if (IsEnterOrEscape(event->key())) {
        event->accept();
        return;
    }
    CResizableDialog::keyPressEvent(event);
}

bool CZhiNengInPutDlg::OnKeyDown(const QKeyEvent &key)
{
    if (key.modifiers() & Qt::AltModifier) {
        if (key.key() == Qt::Key_1 || key.key() == Qt::Key_2) {
            if (QWidget *view = FindDocumentView(QStringLiteral("CZqFreePenView")))
                QApplication::postEvent(
                    view, new QKeyEvent(QEvent::KeyPress, key.key(), Qt::AltModifier, key.text()));
        }
        return false;
    }
    switch (key.key()) {
    case Qt::Key_PageUp:
        UpdateData(false);
        m_editField0->setFocus();
        m_editField0->selectAll();
        return false;
    case Qt::Key_PageDown:
        UpdateData(false);
        focusNextChild();
        if (focusWidget() == m_btnA) {
            m_editField1->setFocus();
            m_editField1->selectAll();
        } else {
            m_editField2->selectAll();
        }
        return false;
    case Qt::Key_Period:
        return OnDecimalPoint();
    default:
        return IsEnterOrEscape(key.key());
    }
}

bool CZhiNengInPutDlg::OnDecimalPoint()
{
    // Units 0 and 1 are decimal: the point is typed as usual.
    if (m_host.LengthUnit() <= 1)
        return false;
    int target = -1;
    for (const int index : {0, 1, 2, 3}) {
        if (Field(index)->hasFocus()) {
            target = index;
            break;
        }
    }
    if (target < 0)
        return false;
    for (int i = 0; i < 4; ++i)
        m_nFractionTarget[i] = i == target ? 1 : 0;
    QLineEdit *edit = Field(target);
    // Closed without a pick, the popup leaves no fraction to append.
    if (m_fractionPopup.DoModal() == QDialog::Accepted) {
        QString *const values[4] = {&m_strField0, &m_strField1, &m_strField2, &m_strField3};
        *values[target] = WithInchFraction(edit->text(), CZqMeasure::m_strlen);
        UpdateData(false);
    }
    activateWindow();
    edit->setFocus();
    edit->setCursorPosition(static_cast<int>(edit->text().size()));
    return true;
}

QWidget *CZhiNengInPutDlg::FindDocumentView(const QString &className) const
{
    const QList<QWidget *> views = m_host.ActiveDocumentViews();
    if (views.isEmpty())
        return nullptr;
    const ViewRegistry &registry = ViewRegistry::Program();
    for (QWidget *view : views) {
        if (registry.IsKindOf(ViewRegistry::ClassName(view), className))
            return view;
    }
    AfxShowMessageBox(AfxGetAppTitle(), QStringLiteral("can is not add the view"), MB_OK);
    return nullptr;
}

void CZhiNengInPutDlg::OnRatioOrValueMode(bool values)
{
    std::fill(std::begin(m_nFractionTarget), std::end(m_nFractionTarget), 0);
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{m_lblField1, m_editField1, m_wndSlider, m_wndStyleCombo})
        hidden->hide();
    if (values)
        m_nInputMode = 1;
    if (!m_host.HasMainWindow() || !m_host.StretchInputFlag())
        return;
    UpdateData(true);
    m_lblField1->setText(AfxStrToUniCodeStr(values ? ValueLabel1 : RatioLabel1));
    m_lblField2->setText(AfxStrToUniCodeStr(values ? ValueLabel2 : RatioLabel2));
    for (QWidget *shown :
         std::initializer_list<QWidget *>{m_lblField1, m_lblField2, m_editField1, m_editField2})
        shown->show();
    m_lblField3->hide();
    m_editField3->hide();
    m_strField1 = m_strField2 = values ? QStringLiteral("0") : QStringLiteral("1.0");
    m_nInputMode = values ? 1 : 0;
    UpdateData(false);
}

void CZhiNengInPutDlg::OnArtPenMode()
{
    m_wndSlider->show();
    m_wndStyleCombo->show();
}

void CZhiNengInPutDlg::OnHScroll(int code, int thumbPosition)
{
    int position = m_wndSlider->value();
    switch (code) {
    case LineLeft:
    case PageLeft:
        if (position > m_wndSlider->minimum())
            --position;
        break;
    case LineRight:
    case PageRight:
        if (position < m_wndSlider->maximum())
            ++position;
        break;
    case ThumbPosition:
    case ThumbTrack:
        position = thumbPosition;
        break;
    default:
        break;
    }
    m_wndSlider->setSliderPosition(position);
    m_wndSlider->setValue(position);
    QWidget *view = m_host.ActiveToolView();
    if (view && ViewRegistry::ClassName(view) == QLatin1String("CZqFreePenView")) {
        if (auto *toolView = qobject_cast<CQoBaseView *>(view))
            toolView->OnInputSlider(position, code != ThumbTrack);
    }
}

ToolInputFields::Values CZhiNengInPutDlg::ReadInputFields()
{
    UpdateData(true);
    Values values;
    values.fields[0] = m_strField0;
    values.fields[1] = m_strField1;
    values.fields[2] = m_strField2;
    values.fields[3] = m_strField3;
    values.slider = m_wndSlider->value();
    values.styleIndex = m_wndStyleCombo->currentIndex();
    values.radio = m_nInputMode;
    return values;
}

void CZhiNengInPutDlg::ShowInputFields(const QString &field1, const QString &field2, const QString &field3)
{
    m_strField1 = field1;
    m_strField2 = field2;
    m_strField3 = field3;
    UpdateData(false);
}

ToolInputFields *CQoViewHost::InputFields() const
{
    return InputBar();
}
