// The falling-character matrix of the About window, without a window.
#include "ui/matrixrain.h"

#include <QList>
#include <QPoint>
#include <QTest>

namespace {
// Deterministic "random": always the largest value.
int highest(int n)
{
    // highest(3) gives 2, the top of the range 0..2. A zero or negative n gives 0 rather than -1.
    return n > 0 ? n - 1 : 0;
}
} // namespace

class TestMatrix : public QObject
{
    Q_OBJECT
private slots:
    // brightColour and dimColour are checked against fixed values at brightness 99, and at
    // brightness 0, where both must be 0.
    void colours_data()
    {
        QTest::addColumn<int>("brightness");
        QTest::addColumn<uint>("bright");
        QTest::addColumn<uint>("dim");
        QTest::newRow("99") << 99 << 0x0062FC94u << 0x00205431u;
        QTest::newRow("0") << 0 << 0u << 0u;
    }
    void colours()
    {
        QFETCH(int, brightness);
        QFETCH(uint, bright);
        QFETCH(uint, dim);
        QCOMPARE(MatrixRain::brightColour(brightness), bright);
        QCOMPARE(MatrixRain::dimColour(brightness), dim);
    }

    // Each row gives a head row and a grid height, together with the row that eraseRow must return
    // for them.
    void eraseRowWraps_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("erased");
        QTest::newRow("34 rows, head 10") << 10 << 34 << 5;
        QTest::newRow("60 rows, head 50") << 50 << 60 << 10;
        QTest::newRow("head 40") << 40 << 60 << 0;
        QTest::newRow("head 0, 10 rows: wraps four times") << 0 << 10 << 4;
    }
    void eraseRowWraps()
    {
        QFETCH(int, row);
        QFETCH(int, height);
        QFETCH(int, erased);
        QCOMPARE(MatrixRain::eraseRow(row, height), erased);
    }

    // start(80, 120) makes a grid of 10 by 10 cells. With these numbers each cell is 8 pixels wide
    // and 12 tall.
    void cellsOfOneDrop()
    {
        MatrixRain m(&highest);
        m.start(80, 120);
        QList<MatrixCell> cells;
        const auto sink = [&](const MatrixCell &c) { cells << c; };
        // A drop in column 3 whose head is at row 0 has no row above it, so it produces only an
        // erase and one bright character.
        m.drawDropCharacter(MatrixDrop{3, 0, 1, 99}, u'k', sink);
        QCOMPARE(cells.size(), 2); // row 0: erase and the bright character only
        QCOMPARE(cells[0].kind, MatrixCell::Erase);
        // The erase row is scaled by the 12-pixel row height, with 10 as the grid height.
        QCOMPARE(cells[0].y, MatrixRain::eraseRow(0, 10) * 12);
        QCOMPARE(cells[1].kind, MatrixCell::Draw);
        // Column 3 times the 8-pixel cell width gives an x of 24.
        QCOMPARE(QPoint(cells[1].x, cells[1].y), QPoint(24, 0));
        QCOMPARE(cells[1].colour, 0x0062FC94u);
        cells.clear();
        // With the head at row 5, the drop produces an erase, then row 4 at y 48, then row 5 at y
        // 60.
        m.drawDropCharacter(MatrixDrop{3, 5, 1, 0}, u'y', sink);
        QCOMPARE(cells.size(), 3);
        QCOMPARE(cells[1].y, 4 * 12);
        QCOMPARE(cells[1].colour, 0u); // brightness 0 draws black
        QCOMPARE(cells[2].y, 5 * 12);
    }

    void framesCostAndDropsMove()
    {
        MatrixRain m(&highest);
        m.start(80, 120); // 10 columns, 10 rows
        // Twenty drops for ten columns means two drops per column.
        QCOMPARE(MatrixRain::dropCount(), 20);
        // Drops are spread over the columns in turn: 13 % 10 gives 3.
        QCOMPARE(MatrixRain::drop(13).column, 3);
        int erases = 0, draws = 0;
        m.step([&](const MatrixCell &c) { (c.kind == MatrixCell::Erase ? erases : draws)++; });
        QCOMPARE(erases, 20); // one fill per drop
        QVERIFY(draws <= 40); // at most two characters per drop
        // Each step advances the frame counter by one.
        QCOMPARE(m.frame, 1);
        // speed 3 (highest): frame 0 moved every drop one row, wrapping past
        // matrixHeight + 1 back to 0.
        QCOMPARE(MatrixRain::drop(0).row, 10);
        m.step([](const MatrixCell &) {});
        QCOMPARE(MatrixRain::drop(0).row, 10); // frame 1: 1 % 3 != 0
    }

    void resetKeepsTheGridAndTheFrameCount()
    {
        MatrixRain m(&highest);
        m.start(80, 120);
        m.step([](const MatrixCell &) {});
        m.step([](const MatrixCell &) {});
        m.reset();
        QCOMPARE(m.matrixWidth, 10);
        QCOMPARE(m.matrixHeight, 10);
        // reset() keeps the grid's size, the frame count of 2 and the 20 drops.
        QCOMPARE(m.frame, 2);
        QCOMPARE(MatrixRain::dropCount(), 20);
    }

    void tableFullAtFiveThousand()
    {
        MatrixRain m(&highest);
        // 24000 pixels at 8 pixels each makes 3000 columns, which would call for 6000 drops at two
        // per column.
        m.start(8 * 3000, 120); // would seed 6000 drops
        QCOMPARE(MatrixRain::dropCount(), MatrixRain::kCapacity);
        // 4999 % 3000 gives 1999, so the column assignment keeps wrapping until the table is full.
        QCOMPARE(MatrixRain::drop(4999).column, 4999 % 3000);
        // addDrop on a full table leaves the count at kCapacity.
        m.addDrop();
        QCOMPARE(MatrixRain::dropCount(), MatrixRain::kCapacity);
    }
};

QTEST_MAIN(TestMatrix)
#include "tst_matrix.moc"
