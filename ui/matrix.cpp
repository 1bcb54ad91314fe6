/*
 * Animates falling characters over a grid of 8-by-12-pixel cells and reports each frame as erase
 * and draw cells through a sink instead of painting. StartMatrix must come first: it sizes the
 * grid from the pixel size and seeds the drops, and each StepMatrix then draws every drop and
 * moves it down. The drops and their count are file-wide, so every TMatrix shares them.
 */
#include "ui/matrix.h"

#include <QRandomGenerator>

namespace {
TDrop drops[TMatrix::kCapacity];
int count = 0;

// Red sits in the low byte, green in the next and blue above it: b = 255 gives red 150, green 255,
// blue 100.
quint32 colourOf(int b)
{
    const int red = b * 150 / 255;
    const int green = b;
    const int blue = b * 100 / 255;
    return quint32(red + green * 256 + blue * 65536);
}
} // namespace

TMatrix::TMatrix(Random random) : m_random(std::move(random))
{
    if (!m_random)
        m_random = [](int n) { return n > 0 ? int(QRandomGenerator::global()->bounded(n)) : 0; };
}

int TMatrix::dropCount()
{
    return count;
}

TDrop &TMatrix::drop(int index)
{
    return drops[index];
}

void TMatrix::StartMatrix(int outerWidth, int outerHeight)
{
    frame = 0;
    bitmapWidth = outerWidth;
    bitmapHeight = outerHeight;
    ResetMatrix();
}

void TMatrix::ResetMatrix()
{
    charWidth = 8;
    charHeight = 12;
    matrixWidth = bitmapWidth / charWidth;
    matrixHeight = bitmapHeight / charHeight;
    SeedDrops();
}

void TMatrix::SeedDrops()
{
    count = 0;
    // Drops go round-robin over the columns, two per column, until kCapacity is reached.
    for (int i = 0; i < 2 * matrixWidth; ++i)
        AddDrop();
}

void TMatrix::AddDrop()
{
    if (count >= kCapacity || matrixWidth <= 0)
        return;
    TDrop &d = drops[count];
    d.column = count % matrixWidth;
    d.row = m_random(matrixHeight);
    d.speed = 1 + m_random(3);
    d.brightness = m_random(100);
    ++count;
}

int TMatrix::eraseRow(int row, int matrixHeight)
{
    // The erase trails 40 rows behind and wraps over height + 1 rows: row 10 in a 30-row grid
    // gives -30, then 1.
    int e = row - 40;
    while (e < 0)
        e += matrixHeight + 1;
    return e;
}

quint32 TMatrix::brightColour(int brightness)
{
    return colourOf(brightness * 255 / 100);
}

quint32 TMatrix::dimColour(int brightness)
{
    return colourOf(brightness * 255 / 100 / 3);
}

void TMatrix::DrawDropChar(const TDrop &d, QChar c, const CellSink &sink) const
{
    const int x = d.column * charWidth;
    sink({TMatrixCell::Erase, x, eraseRow(d.row, matrixHeight) * charHeight, QChar(), 0});
    if (d.row > 0)
        sink({TMatrixCell::Draw, x, (d.row - 1) * charHeight, c, dimColour(d.brightness)});
    sink({TMatrixCell::Draw, x, d.row * charHeight, c, brightColour(d.brightness)});
}

void TMatrix::StepMatrix(const CellSink &sink)
{
    for (int i = 0; i < count; ++i) {
        TDrop &d = drops[i];
        const QChar c = charSet.isEmpty() ? QChar(u' ') : charSet.at(m_random(int(charSet.size())));
        DrawDropChar(d, c, sink);
        // A drop of speed s moves once every s frames; past matrixHeight + 1 it restarts at row 0
        // with a new speed and brightness.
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
