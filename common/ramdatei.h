// The RAM image file: 128 lines, one memory word per line in address order,
// CP1252 with CR LF. Shared by both programs.
#pragma once

#include <QString>
#include <QStringList>

constexpr int ramZellen = 128;

// The largest file accepted as a RAM image. A real one is about 1 KiB; the limit
// only keeps a file chosen by mistake from filling the memory.
constexpr qint64 ramDateiHoechstBytes = 1024 * 1024;

// Reads the file and returns exactly 128 cell texts: line n without its line end,
// empty text for missing lines, lines after the 128th ignored. Validates nothing.
// Throws TDateiFehler; then no cell may change.
QStringList ramDateiLesen(const QString &pfad);
// The same 128 cell texts from a file's content already in memory (ramDateiLesen reads
// the file and goes through here). Never fails.
QStringList ramZellenAusBytes(const QByteArray &inhalt);

// Writes the 128 cells as 128 CR LF lines (replacing the file atomically).
// Throws TDateiFehler.
void ramDateiSchreiben(const QString &pfad, const QStringList &zellen);
