// quarzo's program icon, drawn rather than shipped as a file: a black display with a
// red "Q" on the trainer's green board. Used for the window and in the Info dialog.
#pragma once

#include <QIcon>
#include <QPixmap>

QPixmap programmSymbolBild(int groesse);
QIcon programmSymbol();
