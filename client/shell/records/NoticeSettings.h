#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// How the client presents each kind of notice it sends (section MessageNoticeType of the
// program folder's softconfig.ini): 1 pop-up dialog, 2 toast, 3 silent; 0 no choice.
class NoticeSettings
{
public:
    struct Row
    {
        QString code;
        int choice = 0;
    };

    // The kinds offered, in order.
    static QStringList codes();
    // The description of a code ("EditSort" included); the code itself when unknown.
    static QString description(const QString &code);

    explicit NoticeSettings(const QString &programFolder);

    // One row per offered kind with its stored choice (values other than 1-3 give none).
    QList<Row> load() const;
    // Ticking column (1-3) of a row: it takes the opposite of its state, the others clear.
    static int toggled(int current, int column);
    // Erases the section and writes each row that has a choice.
    bool save(const QList<Row> &rows) const;
    // The stored choice of one kind; 0 for none.
    int choiceOf(const QString &code) const;

private:
    QString m_path;
};
