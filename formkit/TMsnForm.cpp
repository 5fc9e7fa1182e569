#include "TMsnForm.h"

#include "FormLanguage.h"
#include "ToastBackground.h"
#include "ToastRegistry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

TMsnForm::TMsnForm(TimerClock &clock, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), captions_(builtInCaptions()),
      lblMsg_(new QLabel(this)), slideInTimer_(clock.newTimer()), waitTimer_(clock.newTimer()),
      slideOutTimer_(clock.newTimer())
{
    setObjectName(u"MsnForm"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(ClientWidth, ClientHeight);

    lblMsg_->setObjectName(u"lblMsg"_s);
    lblMsg_->setGeometry(0, 0, ClientWidth, ClientHeight);
    lblMsg_->setAlignment(Qt::AlignCenter);
    lblMsg_->setWordWrap(true);
    lblMsg_->setTextFormat(Qt::PlainText);
    QFont font = lblMsg_->font();
    font.setPixelSize(15);
    lblMsg_->setFont(font);
    lblMsg_->installEventFilter(this);

    const QScreen *screen = QGuiApplication::primaryScreen();
    move(-300, (screen ? screen->geometry().height() : 0) + 300);
    ToastRegistry::instance().add(this);

    slideInTimer_->setInterval(SlideIntervalMs);
    slideInTimer_->setHandler([this] { slideInStep(); });
    waitTimer_->setHandler([this] { waitElapsed(); });
    slideOutTimer_->setInterval(SlideIntervalMs);
    slideOutTimer_->setHandler([this] { slideOutStep(); });
    slideInTimer_->start();
}

TMsnForm::~TMsnForm()
{
    ToastRegistry::instance().remove(this);
}

QStringList TMsnForm::builtInCaptions()
{
    return {u"错误"_s, u"提醒"_s, u"系统消息"_s, u"提示"_s};
}

void TMsnForm::loadTexts(const FormLanguage &language)
{
    language.CreateFormEvent(this);
    QStringList captions = builtInCaptions();
    language.SetLanguagestr(captions, int(captions.size()), QStringLiteral("TMsnForm"));
    for (int i = 0; i < captions_.size() && i < captions.size(); ++i)
        captions_[i] = captions[i];
    setKind(kind_);
}

void TMsnForm::showToast(const QString &message, int kind, const ToastSettings &settings,
                         const QRect &workArea)
{
    text_ = message;
    lblMsg_->setText(message);
    setKind(kind);
    growToFit();
    show();
    slide_.emplace(settings.position, workArea, frameGeometry().size());
    move(slide_->startPlace());
    waitTimer_->setInterval(settings.seconds * 1000);
}

TMsnForm::Phase TMsnForm::phase() const
{
    if (closed_)
        return Phase::Closed;
    if (slideOutTimer_->isActive())
        return Phase::SlidingOut;
    if (waitTimer_->isActive())
        return Phase::Waiting;
    if (slideInTimer_->isActive() && slide_)
        return Phase::SlidingIn;
    return Phase::Parked;
}

QRect TMsnForm::restGeometry() const
{
    return slide_ ? QRect(slide_->restPlace(), frameGeometry().size()) : QRect();
}

void TMsnForm::setKind(int kind)
{
    kind_ = kind;
    switch (kind) {
    case 0:
        setWindowTitle(captions_[0]);
        break;
    case 2:
        setWindowTitle(captions_[1]);
        break;
    case 3:
        setWindowTitle(captions_[2]);
        break;
    default:
        setWindowTitle(captions_[3]);
        break;
    }
    background_ = ToastBackground::paint(kind_, size());
    update();
}

void TMsnForm::growToFit()
{
    const QFontMetrics metrics(lblMsg_->font());
    const QRect needed = metrics.boundingRect(QRect(0, 0, lblMsg_->width(), 0), Qt::TextWordWrap, text_);
    const int extra = needed.height() - lblMsg_->height();
    if (extra <= 0)
        return;
    lblMsg_->resize(lblMsg_->width(), lblMsg_->height() + extra);
    resize(width(), height() + extra);
}

void TMsnForm::startSlideOut()
{
    slideInTimer_->stop();
    waitTimer_->stop();
    slideOutTimer_->start();
}

void TMsnForm::slideInStep()
{
    if (!slide_)
        return;
    QPoint place = pos();
    if (slide_->stepIn(place)) {
        slideInTimer_->stop();
        waitTimer_->start();
        return;
    }
    move(place);
}

void TMsnForm::waitElapsed()
{
    startSlideOut();
}

void TMsnForm::slideOutStep()
{
    if (hovered_ || !slide_)
        return;
    QPoint place = pos();
    const bool gone = slide_->stepOut(place);
    move(place);
    if (gone) {
        slideOutTimer_->stop();
        close();
    }
}

void TMsnForm::stopTimers()
{
    slideInTimer_->stop();
    waitTimer_->stop();
    slideOutTimer_->stop();
}

bool TMsnForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblMsg_) {
        switch (event->type()) {
        case QEvent::Enter:
            hovered_ = true;
            break;
        case QEvent::Leave:
            hovered_ = false;
            break;
        case QEvent::MouseButtonPress:
            startSlideOut();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMsnForm::mousePressEvent(QMouseEvent *)
{
    startSlideOut();
}

void TMsnForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, background_);
}

void TMsnForm::resizeEvent(QResizeEvent *event)
{
    background_ = ToastBackground::paint(kind_, size());
    QWidget::resizeEvent(event);
}

void TMsnForm::closeEvent(QCloseEvent *event)
{
    stopTimers();
    closed_ = true;
    QWidget::closeEvent(event);
}
