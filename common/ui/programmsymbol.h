// A program icon drawn rather than shipped as a file: a letter on a display inside a
// board, in the colours each program chooses. Used for the window and in the Info dialog.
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

QPixmap programmSymbolBild(const TProgrammSymbol &symbol, int groesse);
// The picture in the usual icon sizes.
QIcon programmSymbol(const TProgrammSymbol &symbol);
