#pragma once

#include <QString>

// What the exchanges show while they run. Messages are numbers of the update client's
// message table; a log line is the message with its "%s" replaced by the present time.
class UpdateProgress
{
public:
    virtual ~UpdateProgress() = default;

    virtual QString message(int number) const = 0;
    virtual void logLine(int number, const QString &tail = QString()) = 0;
    virtual void balloon(int number, const QString &tail = QString()) = 0;
    virtual void currentProgress(int percent) = 0;
    virtual void totalProgress(int percent) = 0;
    virtual void startTime(const QString &timeText) = 0;
    virtual void transferRate(const QString &speedText) = 0;
    virtual void elapsedTime(const QString &text) = 0;
};
