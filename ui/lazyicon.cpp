/*
 * Wraps an SVG file path in a QIconEngine that builds the real QIcon on first use. Every drawing
 * or size query goes through icon(), which makes the QIcon once and reuses it after that. Copies
 * made by clone start unloaded, holding only the file name.
 */
#include "ui/lazyicon.h"

#include <QIconEngine>

#include <optional>

namespace {

class LazySvgEngine : public QIconEngine
{
public:
    explicit LazySvgEngine(QString file) : m_file(std::move(file)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // Sizes come in device pixels: drawn at a ratio of 1, not scaled again.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        // A 1.0 ratio keeps the requested size as the pixel size of the result.
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("lazysvg"); }
    // The copy does not share the loaded icon and will load the file again when it is first used.
    QIconEngine *clone() const override { return new LazySvgEngine(m_file); }

private:
    const QIcon &icon()
    {
        // Only the first query of any kind reads the file.
        if (!m_icon)
            m_icon = QIcon(m_file);
        return *m_icon;
    }

    QString m_file;
    std::optional<QIcon> m_icon;
};

} // namespace

QIcon lazySvgIcon(const QString &file)
{
    return QIcon(new LazySvgEngine(file));
}
