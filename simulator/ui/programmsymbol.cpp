/*
 * Paints the program icon with QPainter, once for each pixel size the icon carries, so small sizes
 * are drawn directly rather than scaled down.
 */
#include "programmsymbol.h"

#include "schriften.h"

#include <QPainter>

QPixmap programmSymbolBild(int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal g = groesse;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x00, 0x80, 0x00));
    p.drawRoundedRect(QRectF(0, 0, g, g), g / 8, g / 8);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(g * 0.12, g * 0.12, g * 0.76, g * 0.76));
    p.setPen(Qt::red);
    // The size passed is cut to a whole number: 16 gives 9, and 6 is the floor for tiny images.
    p.setFont(schriftArial(qMax(6, int(g * 0.62)), true));
    p.drawText(QRectF(0, 0, g, g), Qt::AlignCenter, QStringLiteral("Q"));
    return bild;
}

QIcon programmSymbol()
{
    QIcon symbol;
    for (int g : {16, 24, 32, 48, 64, 128})
        symbol.addPixmap(programmSymbolBild(g));
    return symbol;
}
