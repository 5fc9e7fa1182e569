#pragma once

#include "NoticeSettings.h"

#include <QDialog>

class FormLanguage;
class QPushButton;
class QTableWidget;

// The dialog "消息发送方式设置": per kind of notice, a pop-up dialog, a toast or silence.
class TNotificationDefineFrm final : public QDialog
{
    Q_OBJECT

public:
    TNotificationDefineFrm(const QString &programFolder, const FormLanguage &language,
                           QWidget *parent = nullptr);

    // The rows as ticked now.
    QList<NoticeSettings::Row> rows() const;

    QTableWidget *cxGrid1TableView1;
    QPushButton *Btn_Ok;
    QPushButton *Btn_Cancel;

private:
    void addRow(const NoticeSettings::Row &row);
    void showChoice(int row, int choice);
    void cellClicked(int row, int column);
    void okClicked();

    NoticeSettings m_settings;
};
