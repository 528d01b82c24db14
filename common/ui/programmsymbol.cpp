/*
 * Paints the icon back to front, board, display, letter, with measures proportional to its side.
 */
#include "programmsymbol.h"

#include "schriften.h"

#include <QPainter>

QPixmap programmSymbolBild(const TProgrammSymbol &symbol, int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal g = groesse;
    p.setPen(Qt::NoPen);
    p.setBrush(symbol.platine);
    p.drawRoundedRect(QRectF(0, 0, g, g), g / 8, g / 8);
    p.setBrush(symbol.anzeige);
    p.drawRect(QRectF(g * 0.12, g * 0.12, g * 0.76, g * 0.76));
    p.setPen(symbol.schrift);
    // The product is cut to a whole number: 16 gives 9, 64 gives 39. The minimum of 6 matters only
    // below 10 pixels.
    p.setFont(schriftArial(qMax(6, int(g * 0.62)), true));
    p.drawText(QRectF(0, 0, g, g), Qt::AlignCenter, QString(symbol.buchstabe));
    return bild;
}

QIcon programmSymbol(const TProgrammSymbol &symbol)
{
    QIcon icon;
    // Each size is drawn afresh, not scaled from another.
    for (int g : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(programmSymbolBild(symbol, g));
    return icon;
}
