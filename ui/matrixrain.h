#pragma once

#include <QString>

#include <functional>

// The falling-character matrix of the About window, without a painter: it
// keeps the grid, the drops and the colours, and hands out the cells to
// erase and draw. Colours are 0x00BBGGRR values.
struct MatrixDrop
{
    int column = 0;
    int row = 0;
    int speed = 1;      // moves down one row every speed-th frame
    int brightness = 0; // 0..99 per cent
};

struct MatrixCell
{
    enum Kind { Erase, Draw } kind;
    int x;
    int y;
    QChar character;
    quint32 colour;
};

class MatrixRain
{
public:
    static constexpr int kCapacity = 5000;
    using CellSink = std::function<void(const MatrixCell &)>;
    // random(n): an integer in 0..n-1.
    using Random = std::function<int(int)>;

    explicit MatrixRain(Random random = {});

    // At creation: the window's outer size is kept as the grid's basis.
    void start(int outerWidth, int outerHeight);
    // At creation and on every resize; the frame counter runs on.
    void reset();
    void seedDrops();
    void addDrop();
    // One frame: per drop one erased cell and one or two characters.
    void step(const CellSink &sink);
    void drawDropCharacter(const MatrixDrop &drop, QChar c, const CellSink &sink) const;

    static quint32 brightColour(int brightness);
    static quint32 dimColour(int brightness);
    // The row erased for a head in `row`: 40 rows above, wrapping.
    static int eraseRow(int row, int matrixHeight);

    QString charSet = QStringLiteral("kyk");
    int charWidth = 8;
    int charHeight = 12;
    int matrixWidth = 0;
    int matrixHeight = 0;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    int frame = 0;

    // The drop table is the program's one, shared by every About window.
    static int dropCount();
    static MatrixDrop &drop(int index);

private:
    Random m_random;
};
