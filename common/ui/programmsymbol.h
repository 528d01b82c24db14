// A program icon drawn rather than shipped as a file: a letter on a display inside a
// board, in the colours each program chooses. Used for the window, in the Info dialog and
// for the desktop's icon files (drawn at build time from the same definitions).
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

struct TProgrammSymbol
{
    QChar buchstabe;
    QColor platine;  // the rounded board around the display
    QColor anzeige;  // the display
    QColor schrift;  // the letter
};

// A red "Q" on a black display on the trainer's green board.
inline const TProgrammSymbol quarzoSymbol{QLatin1Char('Q'), QColor(0x00, 0x80, 0x00), Qt::black, Qt::red};
// A yellow "L" on a black display on a purple board: the colour of the data path's labels.
inline const TProgrammSymbol lumbraSymbol{QLatin1Char('L'), QColor(0x80, 0x00, 0x80), Qt::black,
                                          QColor(0xFF, 0xE0, 0x00)};

QPixmap programmSymbolBild(const TProgrammSymbol &symbol, int groesse);
// The picture in the usual icon sizes.
QIcon programmSymbol(const TProgrammSymbol &symbol);
