/*
 * Checks the form of a cell's text first, then searches the assembler's own table by opcode, so
 * both directions share one list of instructions.
 */
#include "rueckuebersetzung.h"

#include "befehlstabelle.h"

namespace {

bool ziffern(QStringView text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// hlt, anz and neg ignore their operand; the assembler writes them without one.
bool ohneOperand(quint16 opcode)
{
    return opcode == 1 || opcode == 2 || opcode == 14;
}

} // namespace

QString befehlsText(const QString &zelle)
{
    if (zelle.size() != 6 || zelle[2] != QLatin1Char('.'))
        return {};
    const QStringView befehl = QStringView(zelle).left(2);
    const QStringView operand = QStringView(zelle).mid(3);
    // ziffern accepts an empty text; the length check above is what guarantees two and three
    // digits, so toUInt cannot fail.
    if (!ziffern(befehl) || !ziffern(operand))
        return {};
    const auto opcode = quint16(befehl.toUInt());
    for (const TMnemonic &m : befehlstabelle) {
        if (m.opcode != opcode)
            continue;
        if (ohneOperand(opcode))
            return QLatin1String(m.name);
        return QLatin1String(m.name) + QLatin1Char(' ') + operand.toString();
    }
    // Reached by opcodes without a row, as in "18.000".
    return {};
}
