#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QWidget>

#include "GridColumns.h"

// A form with one control of each kind the language files address.
class TTestFrm final : public QWidget
{
    Q_OBJECT
public:
    explicit TTestFrm(QWidget *parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("TestFrm"));
        setWindowTitle(QStringLiteral("测试窗口"));
        lblName = named(new QLabel(QStringLiteral("名称："), this), "lblName");
        lblEmpty = named(new QLabel(this), "lblEmpty");
        named(new QLabel(QStringLiteral("无名"), this), "");
        btnOk = named(new QPushButton(QStringLiteral("确定"), this), "btnOk");
        chkAll = named(new QCheckBox(QStringLiteral("全部"), this), "chkAll");
        grpBox = named(new QGroupBox(QStringLiteral("分组"), this), "grpBox");
        cboKind = named(new QComboBox(this), "cboKind");
        cboKind->addItems({QStringLiteral("打版"), QStringLiteral("排料")});
        auto *bar = new QToolBar(this);
        actSave = named(new QAction(QStringLiteral("保存"), this), "actSave");
        actSave->setToolTip(QStringLiteral("保存提示"));
        bar->addAction(actSave);
        tabs = new QTabWidget(this);
        tabFirst = named(new QWidget, "tabFirst");
        tabs->addTab(tabFirst, QStringLiteral("第一页"));
        dock = named(new QDockWidget(QStringLiteral("面板"), this), "dockFiles");
        grid = named(new QTableView(this), "tvFiles");
        model.setColumnCount(2);
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("文件名"));
        model.setHeaderData(0, Qt::Horizontal, QStringLiteral("cFileName"), GridColumns::NameRole);
        model.setHeaderData(1, Qt::Horizontal, QStringLiteral("无名列"));
        grid->setModel(&model);
    }

    template <typename T> T *named(T *object, const char *name)
    {
        object->setObjectName(QString::fromLatin1(name));
        return object;
    }

    QLabel *lblName, *lblEmpty;
    QPushButton *btnOk;
    QCheckBox *chkAll;
    QGroupBox *grpBox;
    QComboBox *cboKind;
    QAction *actSave;
    QTabWidget *tabs;
    QWidget *tabFirst;
    QDockWidget *dock;
    QTableView *grid;
    QStandardItemModel model;
};
