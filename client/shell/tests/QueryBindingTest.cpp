/*
 * Checks that FormLanguage hands connections to a form's data sets by tag: tag 0 gets the first
 * connection, tag 1 the second and tag 2 stays without one. A form whose object name is not
 * recognised gets no connection at all.
 */
#include "ClientDataSet.h"
#include "FormLanguage.h"

#include <Connection.h>

#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {
struct FormWithQueries
{
    explicit FormWithQueries(const QString &name)
    {
        form.setObjectName(name);
        for (int tag : {0, 1, 2}) {
            // The form owns each data set, so the pointers kept in dataSets are valid only while
            // form lives.
            auto *dataSet = new ClientDataSet(&form);
            dataSet->setObjectName(u"qry"_s + QString::number(tag));
            dataSet->setTag(tag);
            dataSets.append(dataSet);
        }
    }
    QWidget form;
    QList<ClientDataSet *> dataSets;
};
} // namespace

TEST(QueryBinding, ListedFormsBindTheirDataSetsByTag)
{
    QTemporaryDir folder;
    qelvo::ado::Connection main, picture;
    FormLanguage language(folder.path(), false);
    language.setConnections(&main, &picture);

    FormWithQueries detail(u"DetailFrm"_s);
    language.CreateFormEvent(&detail.form);
    EXPECT_EQ(detail.dataSets[0]->connection(), &main);
    EXPECT_EQ(detail.dataSets[1]->connection(), &picture);
    EXPECT_EQ(detail.dataSets[2]->connection(), nullptr);

    FormWithQueries other(u"OtherFrm"_s);
    language.CreateFormEvent(&other.form);
    for (ClientDataSet *dataSet : other.dataSets)
        EXPECT_EQ(dataSet->connection(), nullptr);

    // A plain QWidget has no telling class, so the object name alone has to decide here.
    QWidget byClass;
    byClass.setObjectName(u"initfrm"_s);
    EXPECT_TRUE(FormLanguage::bindsQueries(&byClass));
}
