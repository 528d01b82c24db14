// The pictures of lumbra's tool bar, drawn rather than shipped as image files: an open
// folder, a disk, a disk with a pen, a door with an arrow, a round arrow, a grid of marks,
// a question mark, a book, and a play sign against a bar (a whole instruction).
#pragma once

#include <QIcon>

enum class TWerkzeugBild { Oeffnen, Speichern, SpeichernUnter, Beenden, Reset, Mikrocode, Hilfe, Tutorium, Befehl };

QIcon werkzeugBild(TWerkzeugBild bild);
