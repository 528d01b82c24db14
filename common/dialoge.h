// The seam for message boxes and file dialogs. The windows show real ones; tk3 prints
// them as records; tests queue answers and read back what was shown. No code path waits
// for a modal window it cannot answer.
#pragma once

#include <QString>
#include <QStringList>

enum class TMeldungsArt { Fehler, Warnung, Information };

enum TKnopf { KnopfKeiner = 0, KnopfOk = 1, KnopfJa = 2, KnopfNein = 4, KnopfAbbrechen = 8 };

struct TMeldung
{
    TMeldungsArt art;
    QString text; // a line break inside is a single carriage return
    int knoepfe;  // TKnopf flags
};

struct TDateiDialog
{
    QString filter;        // "Name (*.ext)|*.ext" pairs joined by '|': "RAM-Datei (*.obj)|*.obj"
    QString standardEndung; // "obj", appended when the name has none
    bool ueberschreibenFragen = false;
    QString startOrdner;   // the folder the dialog starts in; empty: where the last one ended
};

class IDialoge
{
public:
    virtual ~IDialoge() = default;
    // Shows a box and returns the button pressed (KnopfKeiner when it was closed
    // by its close box).
    virtual TKnopf meldung(const TMeldung &m) = 0;
    // Returns the chosen full path, or an empty text when the user cancelled.
    virtual QString dateiOeffnen(const TDateiDialog &d) = 0;
    virtual QString dateiSpeichern(const TDateiDialog &d) = 0;

    // Shortcuts for the common boxes.
    void fehler(const QString &text) { meldung({TMeldungsArt::Fehler, text, KnopfOk}); }
    void warnung(const QString &text) { meldung({TMeldungsArt::Warnung, text, KnopfOk}); }
    // The application's box for a failure that abandoned a user action: error icon, OK,
    // and the application's title as its caption (not "Fehler"). Windows override it.
    virtual void unbehandelt(const QString &text) { fehler(text); }
};
