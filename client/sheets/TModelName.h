#pragma once

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;
class TDataModule2;
class TSysMgr;

// "模板管理": asks for a template name of the rule templates of one target (the list of its
// stored names below "↓", whose places are the template numbers), and deletes templates.
// With a template kind ("TempleteForm", "FastTempleteFrm") it serves the template-sheet
// import rules instead: the list holds their names, and a delete removes the rule by name.
class TModelName : public QDialog
{
    Q_OBJECT
public:
    TModelName(TDataModule2 &data, TSysMgr &sys, const QString &formName, const QString &tableName,
               QWidget *parent = nullptr);

    QString name() const;
    void setTemplateKind(const QString &kind);
    QStringList Ary_Txt;

private:
    void fillList();
    void toggleList();
    void deleteTemplate();
    bool servesSheetRules() const;
    void accept() override;

    TDataModule2 &m_data;
    TSysMgr &m_sys;
    QString RuleFormName;
    QString RuleTableName;
    QString TemplateKind;
    QLineEdit *m_name;
    QListWidget *m_list;
    QPushButton *m_toggle;
};
