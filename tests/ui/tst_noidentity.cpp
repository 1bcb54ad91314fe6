// The main window of a program file without a version block: this test
// program carries none.
#include "core/identity.h"
#include "ui/appform.h"

#include <QLineEdit>
#include <QTest>

#include <cerrno>
#include <cstring>

class TestNoIdentity : public QObject
{
    Q_OBJECT
private slots:
    void creationStopsAtTheReaderAndTheWindowStillOpens()
    {
        TAppForm form;
        QCOMPARE(form.creationError(), QString::fromLocal8Bit(strerror(ENODATA)));
        QCOMPARE(form.windowTitle(), QString());
        QCOMPARE(form.Edit1->text(), QString());
        QVERIFY(AppIdentity.Title.isEmpty());
        QVERIFY(form.acceptDrops()); // registered before the reader ran
    }
};

QTEST_MAIN(TestNoIdentity)
#include "tst_noidentity.moc"
