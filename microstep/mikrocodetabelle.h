// The microcode table as the editor holds it (mnemonics and the two control words of
// every micro-step, texts of any length) and the microcode file "mikrocode.dat" that
// stores it. The sequencer takes its own copy, cut to 18 characters (TSteuerwerk).
#pragma once

#include "mikrocodeformat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Mikrocode {
// The largest microcode file read (the kit's limit for text files chosen by mistake).
constexpr qint64 hoechstBytes = 1024 * 1024;
// The longest mnemonic: the editor takes no more, a file with a longer one is damaged.
constexpr int mnemonicHoechstens = 60;
// The file's name beside the program.
inline constexpr char dateiName[] = "mikrocode.dat";
// The version of the user's own copy that another microcode replaced, kept beside it.
inline constexpr char sicherungName[] = "mikrocode-alt.dat";
} // namespace Mikrocode

class TMikrocode
{
public:
    // Empty texts everywhere, anzahlCodes 29.
    TMikrocode();

    // Indexed by micro-step address 0..299 (code c, step s at 10c + s). Any length.
    QStringList flag0Schritte;
    QStringList flag1Schritte;
    // Indexed by code 0..29.
    QStringList mnemonics;
    // The number of codes the file holds (1..30); 29 until a file was read.
    quint16 anzahlCodes = Mikrocode::standardAnzahl;

    // Reads the file: line 1 the count N, then N blocks (mnemonic and ten flag-0 words),
    // then N blocks (mnemonic again, not read, and ten flag-1 words). Lines after 1 + 22N
    // are ignored, entries of codes N and above keep what they hold. Read as CP1252;
    // CR LF, LF or CR end a line; NUL ends the text. Throws TDateiFehler, naming the file
    // (and the line, quoting at most 60 of its characters), when the file cannot be read,
    // is no regular file, is larger than 1 MiB, its first line is no number, the count
    // lies outside 1..30, it has fewer than 1 + 22N lines, a control word is neither empty
    // (a step without signals) nor 18 characters "0"/"1", or a mnemonic is longer than
    // mnemonicHoechstens; then no entry changes.
    void AllesLaden(const QString &pfad);
    // The same rule on a file's content already in memory (AllesLaden reads the file
    // and goes through here); name is the file's name as the messages show it.
    void AllesLesen(const QByteArray &inhalt, const QString &name);

    // The file's lines for the table: exactly 1 + 22 * anzahlCodes lines, the same layout.
    QStringList zeilen() const;
    // Writes zeilen() (CR LF, CP1252, replacing the old file only when the new one is
    // complete). Throws TDateiFehler naming the file.
    void AllesSpeichern(const QString &pfad) const;

    // True when at least one of the code's ten flag-0/flag-1 pairs differs as text.
    bool flagabhaengig(int code) const;
};
