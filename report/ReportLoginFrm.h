#pragma once

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDataModule2;

// The own login of the report program: account set, user code, password and language. It
// closes with Accepted only after the password of the user's row was checked.
class TLoginFrm final : public QDialog
{
    Q_OBJECT
public:
    static constexpr int MessageCount = 5;

    explicit TLoginFrm(TDataModule2 &data, QWidget *parent = nullptr);

    static QStringList builtInMessages();
    QString message(int index) const { return Ary_Txt.value(index); }

    QComboBox *cxComboBox1;
    QLineEdit *cxTextEdit1;
    QLineEdit *cxTextEdit2;
    QComboBox *LanguageList;
    QPushButton *cxButton1;
    QPushButton *cxButton2;
    // The catalogs of the account sets, in the order of cxComboBox1.
    QStringList DBLst;

    void cxButton1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readAccountSets();
    void fillLanguages();
    void LanguageListChange(const QString &language);
    void loadOwnTexts();
    // The message as a warning box, then the focus on the control.
    void refuse(int message, QWidget *focus);
    bool checkUser();

    TDataModule2 &m_data;
    QLabel *m_banner;
    QStringList Ary_Txt;
};
