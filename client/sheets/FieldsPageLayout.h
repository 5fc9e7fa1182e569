#pragma once

#include <QString>

class QDialog;
class QLayout;
class QPushButton;
class QWidget;

// A page of a few fields in a dialog: the fields above, "确 定(&O)" (the default button) and
// "取 消(&C)" (rejects the dialog) at the bottom right, named as given, or with the captions
// given. Returns the OK button.
QPushButton *LayOutFieldsPage(QWidget &page, QDialog &dialog, QLayout *fields, const QString &okName,
                              const QString &cancelName, const QString &okText = QStringLiteral("确 定(&O)"),
                              const QString &cancelText = QStringLiteral("取 消(&C)"));
