// The message boxes and file dialogs of every subcommand, printed as records. A box
// becomes a record `meldung TEXT` and is answered with its first button (OK, Yes, No),
// as a user who reads and confirms would. What differs between the subcommands is the
// mode: where the records go, which boxes are answered without one, what the open
// dialog answers.
#pragma once

#include "dialoge.h"

#include <QTextStream>

#include <functional>

class TDatensatzDialoge : public IDialoge
{
public:
    // strom: where the records go; standard output, in order with the other records, or
    // standard error (tk3 asm, whose standard output is the listing).
    explicit TDatensatzDialoge(QTextStream &strom);

    TKnopf meldung(const TMeldung &m) override;
    QString dateiOeffnen(const TDateiDialog &) override { return oeffnenAntwort; }
    // Every file tk3 writes is named on its command line: the save dialog is cancelled.
    QString dateiSpeichern(const TDateiDialog &) override { return QString(); }

    // ---- the mode ------------------------------------------------------------------
    // What the open dialog answers (tk3 micro opens --image through lumbra's "Öffnen");
    // empty: cancelled.
    QString oeffnenAntwort;
    // Information boxes are answered with OK and print nothing: tk3 upload runs as if
    // OK had been pressed in the instruction box.
    bool hinweiseStill = false;
    // Called before a box's record: a record still being put together (the upload's
    // pulse, whose wait is still being summed) goes out first, so that the records keep
    // the order in which things happened.
    std::function<void()> vorDatensatz;

private:
    QTextStream &m_strom;
};
