/*
 * Paints the tool bar pictures in code on a 16 by 16 grid and wraps them as icons. werkzeugBild
 * prepares a transparent pixmap for each of two pixel ratios and lets malen draw the chosen
 * picture into it, so one set of coordinates serves both sizes. Later shapes cover earlier ones,
 * so the order of the drawing calls matters.
 */
#include "werkzeugbilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Side of a picture in logical units; the coordinates in malen are written for 16 and do not
// follow a change here.
constexpr int groesse = 16;

const QColor gelb(0xFF, 0xD8, 0x40);
const QColor dunkelgelb(0xA0, 0x80, 0x00);
const QColor blau(0x00, 0x00, 0x80);
const QColor hellgrau(0xE0, 0xE0, 0xE0);
const QColor gruen(0x00, 0x80, 0x00);
const QColor rot(0xC0, 0x00, 0x00);
const QColor lila(0x80, 0x00, 0x80);

void diskette(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(blau);
    // An outline 1 wide adds one unit to the width and height given, so the body spans 1 to 14;
    // fillRect below has no outline and covers just 2 by 2.
    p.drawRect(1, 1, 13, 13);
    p.setBrush(Qt::white);
    p.drawRect(3, 1, 9, 6);       // the label
    p.setBrush(hellgrau);
    p.drawRect(4, 10, 7, 4);      // the shutter
    p.fillRect(8, 11, 2, 2, blau);
}

void malen(QPainter &p, TWerkzeugBild bild)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (bild) {
    case TWerkzeugBild::Oeffnen: {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(dunkelgelb);
        p.drawRect(1, 4, 11, 9);                       // the folder's back
        p.drawRect(1, 3, 4, 1);                        // its tab
        p.setBrush(gelb);
        const QPointF klappe[] = {{1, 13}, {4, 7}, {15, 7}, {12, 13}};
        p.drawPolygon(klappe, 4);                      // the open front
        p.setPen(QPen(gruen, 1));
        p.drawLine(10, 1, 13, 1);                      // a bent arrow out of it
        p.drawLine(13, 1, 13, 4);
        p.drawLine(12, 3, 14, 3);
        break;
    }
    case TWerkzeugBild::Speichern:
        diskette(p);
        break;
    case TWerkzeugBild::SpeichernUnter: {
        diskette(p);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(gelb);
        const QPointF stift[] = {{9, 14}, {15, 8}, {15, 10}, {11, 14}};
        p.drawPolygon(stift, 4);
        p.fillRect(8, 14, 2, 2, Qt::black);
        break;
    }
    case TWerkzeugBild::Beenden: {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0x80, 0x40, 0x00));
        p.drawRect(2, 1, 8, 14);                       // the door
        p.fillRect(8, 8, 1, 2, gelb);                  // its handle
        p.setPen(QPen(rot, 2));
        p.drawLine(9, 8, 14, 8);                       // the way out
        p.drawLine(12, 5, 15, 8);
        p.drawLine(12, 11, 15, 8);
        break;
    }
    case TWerkzeugBild::Reset: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(gruen, 2));
        p.setBrush(Qt::NoBrush);
        // Angles count in sixteenths of a degree, counter-clockwise from three o'clock: the arc
        // runs from 60 over 290 degrees to 350, and the arrowhead sits at the upper end of the
        // gap.
        p.drawArc(QRectF(2.5, 2.5, 11, 11), 60 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(gruen);
        const QPointF spitze[] = {{9, 0}, {14, 3.5}, {9, 7}};
        p.drawPolygon(spitze, 3);
        break;
    }
    case TWerkzeugBild::Mikrocode: {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(0, 1, 15, 13);
        for (int x = 5; x < 15; x += 5)
            p.drawLine(x, 1, x, 14);
        for (int y = 5; y < 14; y += 4)
            p.drawLine(0, y, 15, y);
        p.setPen(QPen(lila, 1));
        // Each point is a cell's top-left corner. The mark at (5, 1) runs from (6, 2) to (9, 5);
        // the others are one row shorter, as from (1, 6) to (4, 8) for (0, 5).
        for (const QPoint &z : {QPoint(5, 1), QPoint(0, 5), QPoint(10, 9)}) {
            p.drawLine(z.x() + 1, z.y() + 1, z.x() + 4, z.y() + 4 - (z.y() == 1 ? 0 : 1));
            p.drawLine(z.x() + 4, z.y() + 1, z.x() + 1, z.y() + 4 - (z.y() == 1 ? 0 : 1));
        }
        break;
    }
    case TWerkzeugBild::Hilfe: {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(gelb);
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        QFont f = p.font();
        // A size in pixels keeps the question mark in proportion to the circle; a size in points
        // would vary with the screen's resolution.
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(blau);
        p.drawText(QRect(0, 0, groesse, groesse), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case TWerkzeugBild::Tutorium: {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(rot);
        p.drawRect(2, 1, 11, 14);                      // the cover
        p.setBrush(Qt::white);
        p.drawRect(13, 2, 2, 12);                      // the pages
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(5, 4, 10, 4);                       // the title
        p.drawLine(5, 6, 10, 6);
        p.setPen(QPen(dunkelgelb, 1));
        p.drawLine(3, 1, 3, 15);                       // the spine
        break;
    }
    case TWerkzeugBild::Befehl: {
        // Run on up to the bar: the micro-steps up to the next fetch.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(gruen);
        const QPointF dreieck[] = {{1.5, 2.5}, {10.5, 8}, {1.5, 13.5}};
        p.drawPolygon(dreieck, 3);
        // The slanted triangle needed smoothing; the upright bar is sharper without it.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(blau);
        p.drawRect(12, 2, 2, 12);
        break;
    }
    }
}

} // namespace

QIcon werkzeugBild(TWerkzeugBild bild)
{
    QIcon symbol;
    for (int faktor : {1, 2}) {
        QPixmap bildpunkte(groesse * faktor, groesse * faktor);
        // Set before the painter starts, so that the 16 logical units map to 16 or 32 pixels.
        bildpunkte.setDevicePixelRatio(faktor);
        // A new pixmap has undefined content, and the pictures leave parts of it unpainted.
        bildpunkte.fill(Qt::transparent);
        QPainter p(&bildpunkte);
        malen(p, bild);
        // Painting must be over before the icon shares the pixmap.
        p.end();
        symbol.addPixmap(bildpunkte);
    }
    return symbol;
}
