// The assembler source file (".asm") and the editor's lines: the file is CP1252 text
// with any line ends, read and written through common/textdatei.h; the editor's line
// count leaves out a last line that is empty.
#pragma once

#include <QString>
#include <QStringList>

// The largest source file accepted. A legal program is a few kilobytes; the limit keeps
// a file chosen by mistake (or a line of megabytes) from stalling the editor.
constexpr qint64 quelltextHoechstBytes = 1024 * 1024;

// The lines of a source file (CR LF, LF or CR end a line; NUL ends the text; a line end
// at the very end starts no further line). Throws TDateiFehler.
QStringList quelltextLesen(const QString &pfad);
// The same lines from a source file's content already in memory (quelltextLesen reads
// the file and goes through here).
QStringList quelltextZeilen(const QByteArray &inhalt);
// Writes the lines in CP1252 with CR LF through QSaveFile. Throws TDateiFehler.
void quelltextSchreiben(const QString &pfad, const QStringList &zeilen);

// The editor's lines from its plain text: "" holds no line, "a\n" one, "\n" one empty
// line. Unicode paragraph and line separators count as line ends, as in the editor.
QStringList editorZeilen(QString text);
// The editor text that holds exactly these lines (each line followed by a line break).
QString editorText(const QStringList &zeilen);
