/*
 * Animates columns of falling characters on a grid of 8-by-12-pixel cells, handing each frame to a
 * sink as erase and draw cells. start sizes the grid from the pixel size and seeds the drops, and
 * each step call draws every drop and then moves it. The drops array and count live at file scope,
 * so every MatrixRain shares them; start on one instance reseeds all.
 */
#include "ui/matrixrain.h"

#include <QRandomGenerator>

namespace {
MatrixDrop drops[MatrixRain::kCapacity];
int count = 0;

// Green at full strength, red and blue scaled down: b = 255 packs red 150 in the low byte, green
// 255 next, blue 100 above.
quint32 colourOf(int b)
{
    const int red = b * 150 / 255;
    const int green = b;
    const int blue = b * 100 / 255;
    return quint32(red + green * 256 + blue * 65536);
}
} // namespace

MatrixRain::MatrixRain(Random random) : m_random(std::move(random))
{
    if (!m_random)
        m_random = [](int n) { return n > 0 ? int(QRandomGenerator::global()->bounded(n)) : 0; };
}

int MatrixRain::dropCount()
{
    return count;
}

MatrixDrop &MatrixRain::drop(int index)
{
    return drops[index];
}

void MatrixRain::start(int outerWidth, int outerHeight)
{
    frame = 0;
    bitmapWidth = outerWidth;
    bitmapHeight = outerHeight;
    reset();
}

void MatrixRain::reset()
{
    charWidth = 8;
    charHeight = 12;
    matrixWidth = bitmapWidth / charWidth;
    matrixHeight = bitmapHeight / charHeight;
    seedDrops();
}

void MatrixRain::seedDrops()
{
    count = 0;
    // Two drops per column, dealt round-robin by index; kCapacity caps the total, and a grid
    // narrower than one cell gets none.
    for (int i = 0; i < 2 * matrixWidth; ++i)
        addDrop();
}

void MatrixRain::addDrop()
{
    if (count >= kCapacity || matrixWidth <= 0)
        return;
    MatrixDrop &d = drops[count];
    d.column = count % matrixWidth;
    d.row = m_random(matrixHeight);
    d.speed = 1 + m_random(3);
    d.brightness = m_random(100);
    ++count;
}

int MatrixRain::eraseRow(int row, int matrixHeight)
{
    // The erased cell sits 40 rows above the drop, wrapping over height + 1 rows: row 5 in a
    // 20-row grid gives -35, then -14, then 7.
    int e = row - 40;
    while (e < 0)
        e += matrixHeight + 1;
    return e;
}

quint32 MatrixRain::brightColour(int brightness)
{
    return colourOf(brightness * 255 / 100);
}

quint32 MatrixRain::dimColour(int brightness)
{
    return colourOf(brightness * 255 / 100 / 3);
}

void MatrixRain::drawDropCharacter(const MatrixDrop &d, QChar c, const CellSink &sink) const
{
    const int x = d.column * charWidth;
    sink({MatrixCell::Erase, x, eraseRow(d.row, matrixHeight) * charHeight, QChar(), 0});
    if (d.row > 0)
        sink({MatrixCell::Draw, x, (d.row - 1) * charHeight, c, dimColour(d.brightness)});
    sink({MatrixCell::Draw, x, d.row * charHeight, c, brightColour(d.brightness)});
}

void MatrixRain::step(const CellSink &sink)
{
    for (int i = 0; i < count; ++i) {
        MatrixDrop &d = drops[i];
        const QChar c = charSet.isEmpty() ? QChar(u' ') : charSet.at(m_random(int(charSet.size())));
        drawDropCharacter(d, c, sink);
        // Speeds are 1 to 3, so a drop moves on every first, second or third frame; once below
        // matrixHeight + 1 it restarts at the top.
        if (frame % d.speed == 0) {
            ++d.row;
            if (d.row > matrixHeight + 1) {
                d.row = 0;
                d.speed = 1 + m_random(3);
                d.brightness = m_random(100);
            }
        }
    }
    ++frame;
}
