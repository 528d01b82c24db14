// The mnemonics of the instruction set with their opcodes, as the assembler reads them.
#pragma once

#include <QString>

// The opcode (1 to 23, none for 18) of a lower-case mnemonic, compared exactly; 99 for
// any other text, an empty or shorter one included.
quint16 befehlErsetzen(const QString &mnemonic);

struct TMnemonic
{
    const char *name;
    quint16 opcode;
};
// The 22 instructions in opcode order.
extern const TMnemonic befehlstabelle[22];

constexpr quint16 unbekannterBefehl = 99;
