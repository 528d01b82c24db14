// Scripted dialogs (a test double) for the tests, benchmarks, fuzz targets and screenshot
// tools: boxes and file dialogs answered from a queue, every one recorded.
#pragma once

#include "dialoge.h"

#include <QList>
#include <QStringList>

// Answers from a queue and records every box and dialog. An empty queue answers the
// first button of a box (OK, Yes) and cancels a file dialog.
class TSkriptDialoge : public IDialoge
{
public:
    TKnopf meldung(const TMeldung &m) override;
    QString dateiOeffnen(const TDateiDialog &d) override;
    QString dateiSpeichern(const TDateiDialog &d) override;

    QList<TKnopf> antworten;     // next answers to boxes
    QStringList dateiAntworten;  // next answers to file dialogs ("" = cancel)

    QList<TMeldung> gezeigt;     // every box shown, in order
    QList<TDateiDialog> dateiDialoge; // every file dialog shown, in order
};
