// A task with automatic checks (NAME.aufgabe, TOML) as plain values, and its reader.
// The reader checks every rule of the format; the checking engine trusts what it returns.
#pragma once

#include "abbruch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class TAufgabenArt { Programm, Mikrocode };
enum class TFallInterrupt { Aus, LH, HL };

// A memory word of a task: a text as the RAM table shows it ("05.017"), or a number.
struct TAufgabenWort
{
    bool istText = false;
    QString text;     // istText: "05.017"
    qint64 zahl = 0;  // !istText
    bool operator==(const TAufgabenWort &) const = default;
};

struct TZellWert
{
    quint16 adresse = 0;
    TAufgabenWort wort;
    bool operator==(const TZellWert &) const = default;
};

// From ab simulated milliseconds after the run's start on, cpe reads eingaben.
struct TEingabeStufe
{
    double ab = 0;
    QString eingaben;
    bool operator==(const TEingabeStufe &) const = default;
};

// What must hold at a case's end; every expectation given must hold.
struct TErwartung
{
    bool angehalten = true;
    std::optional<QString> anzeige;
    std::optional<QStringList> anzeigen;
    std::optional<qint64> akku;
    QList<TZellWert> zellen;              // in address order
    std::optional<QString> lampen;        // "1?0"
    std::optional<QStringList> lampenfolge;
    // Only angehalten given (for microcode tasks: compare with the instruction machine).
    bool nurAngehalten() const
    {
        return !anzeige && !anzeigen && !akku && zellen.isEmpty() && !lampen && !lampenfolge;
    }
};

struct TFall
{
    QString name;
    int zeile = 0;                 // the line of its [[fall]]
    QList<TZellWert> zellen;       // written before the run, in address order
    QString programm;              // mikrocode: the RAM image, absolute; else empty
    quint16 pc = 0;
    QString eingaben = QStringLiteral("0000");
    QList<TEingabeStufe> eingabenAb; // in time order
    TFallInterrupt interrupt = TFallInterrupt::Aus;
    TErwartung erwartet;
    bool versteckt = false;
    qint64 punkte = 1;
};

struct TAufgabe
{
    QString datei;                 // the task file, absolute
    QString titel;
    QString text;
    TAufgabenArt art = TAufgabenArt::Programm;
    QString vorlage;               // absolute; empty for none
    qint64 befehleHoechstens = 100000;
    qint64 mikroschritteHoechstens = 2000000;
    qint64 zeitHoechstensMs = 60000;
    std::optional<int> laengeHoechstens;
    QList<TFall> faelle;
};

// A task file that does not follow the format; the message names file, line and key.
class TAufgabenFehler : public TAbbruch
{
public:
    using TAbbruch::TAbbruch;
};

// Bounds of the reader: a larger file or more cases are refused with a message.
constexpr qint64 aufgabeHoechstBytes = 1024 * 1024;
constexpr int aufgabeHoechstFaelle = 1000;

// Reads and checks a task file. Throws TAufgabenFehler.
TAufgabe aufgabeLesen(const QString &pfad);
// The same from a content in memory; pfad names the file in messages and is the base
// of relative file names.
TAufgabe aufgabeAusText(const QByteArray &inhalt, const QString &pfad);
