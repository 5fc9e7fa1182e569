#pragma once

#include "TimerClock.h"
#include "ToastSettings.h"
#include "ToastSlide.h"

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

class FormLanguage;

class QLabel;

// The toast window: slides in from an edge of the work area, stays for the display
// time, slides out again (paused while the mouse is over the text) and frees itself.
class TMsnForm final : public QWidget
{
    Q_OBJECT
public:
    enum class Phase
    {
        Parked,
        SlidingIn,
        Waiting,
        SlidingOut,
        Closed
    };

    static constexpr int SlideIntervalMs = 15;
    static constexpr int ClientWidth = 276;
    static constexpr int ClientHeight = 50;

    explicit TMsnForm(TimerClock &clock, QWidget *parent = nullptr);
    ~TMsnForm() override;

    static QStringList builtInCaptions();
    // The window's language file: its texts and the captions by kind (0 error, 1 reminder,
    // 2 system message, 3 hint).
    void loadTexts(const FormLanguage &language);

    // Shows the message at the settings' position inside the work area.
    void showToast(const QString &message, int kind, const ToastSettings &settings, const QRect &workArea);

    QString message() const { return text_; }
    int kind() const { return kind_; }
    int position() const { return slide_ ? slide_->position() : 0; }
    Phase phase() const;
    QLabel *messageLabel() const { return lblMsg_; }
    QRect restGeometry() const;

    // Starts the slide-out at once (a click on the toast or its text).
    void startSlideOut();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setKind(int kind);
    void growToFit();
    void slideInStep();
    void waitElapsed();
    void slideOutStep();
    void stopTimers();

    QString text_;
    int kind_ = 1;
    bool hovered_ = false;
    bool closed_ = false;
    QStringList captions_;
    QLabel *lblMsg_;
    QImage background_;
    std::optional<ToastSlide> slide_;
    std::unique_ptr<ClockTimer> slideInTimer_;
    std::unique_ptr<ClockTimer> waitTimer_;
    std::unique_ptr<ClockTimer> slideOutTimer_;
};
