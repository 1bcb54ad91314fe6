// The job list's model: which rows a removal leaves and what the index still
// knows of them, and that a status change touches its own cell only.
#include "convert/jobs/joblistmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Collects the file-column text of every row in order, so a test can compare the whole visible
// list in one step.
QStringList rows(const JobListModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, JobListModel::FileColumn).data().toString();
    return out;
}

// Gives each number its own path; for example, name(3) is "/v/3.mp4". The same helper both adds
// rows and predicts which rows should remain.
QString name(int n)
{
    return QStringLiteral("/v/%1.mp4").arg(n);
}

} // namespace

using Ranges = QList<QPair<int, int>>;

class TestJobListModel : public QObject
{
    Q_OBJECT
private slots:
    // Each row adds count entries and removes inclusive ranges of rows. kept lists the original
    // numbers of the survivors in their order. In "scattered", 8 rows lose row 1, rows 3–4 and row
    // 7, which leaves 0, 2, 5 and 6.
    void removeRowRanges_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<Ranges>("ranges");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("first") << 4 << Ranges{{0, 0}} << QList<int>{1, 2, 3};
        QTest::newRow("last") << 4 << Ranges{{3, 3}} << QList<int>{0, 1, 2};
        QTest::newRow("scattered") << 8 << Ranges{{1, 1}, {3, 4}, {7, 7}} << QList<int>{0, 2, 5, 6};
        QTest::newRow("all but the first") << 5 << Ranges{{1, 4}} << QList<int>{0};
        // Enough moves in all that one pass and a reset replace the signals.
        QTest::newRow("every other of many") << 6000 <<
            [] {
                // Builds 3000 one-row ranges covering the even rows 0, 2, …, 5998.
                Ranges r;
                for (int row = 0; row < 6000; row += 2)
                    r << qMakePair(row, row);
                return r;
            }()
                                             << [] {
                                                    // The survivors are exactly the odd rows, 1 through
                                                    // 5999.
                                                    QList<int> k;
                                                    for (int row = 1; row < 6000; row += 2)
                                                        k << row;
                                                    return k;
                                                }();
    }
    void removeRowRanges()
    {
        QFETCH(int, count);
        QFETCH(Ranges, ranges);
        QFETCH(QList<int>, kept);
        JobListModel model;
        // The tester watches every signal the removal emits and reports any inconsistency as a
        // QtTest failure.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QStringList paths;
        for (int n = 0; n < count; ++n)
            paths << name(n);
        // All the names are distinct, so addPaths must accept every one of them.
        QCOMPARE(model.addPaths(paths), count);
        QList<quint64> ids;
        for (int row = 0; row < count; ++row)
            ids << model.jobs().idAt(row);
        // Only the first removed row gets Error and a tip, and the first kept row gets Ok. The
        // later checks can then tell whether these values moved with their rows or stayed behind
        // at a row number.
        model.setState(ids[ranges.first().first], JobState::Error);
        model.setStatusTip(ids[ranges.first().first], QStringLiteral("why"));
        model.setState(ids[kept.first()], JobState::Ok);

        // Turns each pair into a RowRange with its first and last row.
        std::vector<RowRange> removal;
        for (const auto &[first, last] : ranges)
            removal.push_back({first, last});
        model.removeRowRanges(removal);

        QStringList expected;
        for (int n : kept)
            expected << name(n);
        QCOMPARE(rows(model), expected);
        QCOMPARE(model.jobs().size(), kept.size());
        // Each row's id, status and tip moved with its path.
        QCOMPARE(model.index(0, JobListModel::StatusColumn).data().toString(),
                 QStringLiteral("OK"));
        QCOMPARE(model.jobs().nextAfter(0)->id, ids[kept.first()]);
        for (int row = 0; row < kept.size(); ++row)
            QCOMPARE(model.jobs().idAt(row), ids[kept[row]]);
        // The removed id is no longer known to the list, and asking for its state gives Waiting.
        QVERIFY(!model.jobs().contains(ids[ranges.first().first]));
        QCOMPARE(model.state(ids[ranges.first().first]), JobState::Waiting);
        // Only a removed row carried a tip, so no surviving status cell may still show one.
        for (int row = 0; row < model.rowCount(); ++row)
            QVERIFY(model.index(row, JobListModel::StatusColumn)
                        .data(Qt::ToolTipRole)
                        .toString()
                        .isEmpty());
        // The duplicate test forgot the removed paths only.
        QVERIFY(model.add(name(kept.first())) == 0);
        // A removed path counts as new again: it gets a nonzero id and lands as the last row.
        QVERIFY(model.add(name(ranges.first().first)) != 0);
        QCOMPARE(rows(model).constLast(), name(ranges.first().first));
    }

    // before and after each pair a state with a share; the running row uses a fraction such as
    // 0.12. shown is the status text expected at the end, and changes says whether one dataChanged
    // is expected. Going from 0.12 to 0.13 shows "13%". Setting Ok twice leaves the text alone, so
    // no signal is expected.
    void statusChangeTouchesItsCellOnly_data()
    {
        QTest::addColumn<JobState>("before");
        QTest::addColumn<double>("beforeShare");
        QTest::addColumn<JobState>("after");
        QTest::addColumn<double>("afterShare");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("changes");
        QTest::newRow("percentage") << JobState::Running << 0.12 << JobState::Running << 0.13
                                    << QStringLiteral("13%") << true;
        QTest::newRow("same text again")
            << JobState::Ok << -1.0 << JobState::Ok << -1.0 << QStringLiteral("OK") << false;
        QTest::newRow("cleared") << JobState::Error << -1.0 << JobState::Waiting << -1.0
                                 << QString() << true;
    }
    void statusChangeTouchesItsCellOnly()
    {
        QFETCH(JobState, before);
        QFETCH(double, beforeShare);
        QFETCH(JobState, after);
        QFETCH(double, afterShare);
        QFETCH(QString, shown);
        QFETCH(bool, changes);
        JobListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Three rows give the changed middle row a neighbour on each side, so a signal that
        // spanned more than its cell would show in the recorded indexes.
        for (int n = 0; n < 3; ++n)
            model.add(name(n));
        const quint64 id = model.jobs().idAt(1);
        // The first state is set before the spies exist, so only the second setState is counted.
        model.setState(id, before, {beforeShare, 0});
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        model.setState(id, after, {afterShare, 0});
        QCOMPARE(model.state(id), after);
        QCOMPARE(model.index(1, JobListModel::StatusColumn).data().toString(), shown);
        QCOMPARE(changed.size(), changes ? 1 : 0);
        if (changes) {
            const QModelIndex cell = model.index(1, JobListModel::StatusColumn);
            // The top-left and bottom-right indexes must both be row 1's status cell.
            QCOMPARE(changed[0][0].value<QModelIndex>(), cell);
            QCOMPARE(changed[0][1].value<QModelIndex>(), cell);
        }
        // The change must not fall back on a reset or a layout change.
        QVERIFY(reset.isEmpty() && layout.isEmpty());
        // An entry that is gone is not written.
        model.removeRowRanges({{1, 1}});
        // The removal emits its own signals; clearing the spy keeps only what the later setState
        // emits.
        changed.clear();
        // The id now belongs to no row, so this write must emit nothing and leave rows 0 and 2 as
        // they were.
        model.setState(id, JobState::Stopped);
        QVERIFY(changed.isEmpty());
        QCOMPARE(rows(model), (QStringList{name(0), name(2)}));
    }

    // The folder an entry was found in stays with it through removals, and
    // restored entries bring their status along (duplicates left out).
    void sourceFolderAndRestoredEntries()
    {
        JobListModel model;
        QAbstractItemModelTester tester(&model);
        // Rows 0 and 1 come from "/v", row 2 has no folder, and row 3 comes from "/w". Removing
        // rows 1–2 must keep each survivor's folder.
        model.addPaths({name(0), name(1)}, QStringLiteral("/v"));
        model.add(name(2));
        model.addPaths({name(3)}, QStringLiteral("/w"));
        model.removeRowRanges({{1, 2}});
        QCOMPARE(rows(model), QStringList({name(0), name(3)}));
        const auto folderOf = [&](int row) {
            return model.index(row, JobListModel::FileColumn)
                .data(JobListModel::SourceFolderRole)
                .toString();
        };
        QCOMPARE(folderOf(0), QStringLiteral("/v"));
        QCOMPARE(folderOf(1), QStringLiteral("/w"));
        // The id is read through IdRole on column 0 and then looked up by id instead of by row.
        const quint64 last = model.index(1, 0).data(JobListModel::IdRole).value<quint64>();
        QCOMPARE(model.sourceFolder(last), QStringLiteral("/w"));
        // name(3) is already listed, so only name(4) and name(5) are added and the count is 2.
        QCOMPARE(model.addEntries({{name(3), {}, JobState::Ok},
                                   {name(4), QStringLiteral("/x"), JobState::Error},
                                   {name(5), {}, JobState::Waiting}}),
                 qsizetype(2));
        QCOMPARE(rows(model), QStringList({name(0), name(3), name(4), name(5)}));
        // The existing name(3) row keeps Waiting, not the Ok carried by the duplicate entry. The
        // new name(4) row takes the Error it was restored with.
        QCOMPARE(model.stateAt(1), JobState::Waiting);
        QCOMPARE(model.stateAt(2), JobState::Error);
        QCOMPARE(folderOf(2), QStringLiteral("/x"));
        QCOMPARE(folderOf(3), QString());
        // After clear, a newly added row has no folder, so nothing is carried over from the
        // earlier rows.
        model.clear();
        model.add(name(6));
        QCOMPARE(folderOf(0), QString());
    }
};

// Runs every test slot with a core application only, with no GUI.
QTEST_GUILESS_MAIN(TestJobListModel)
#include "tst_joblistmodel.moc"
