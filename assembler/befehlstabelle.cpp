/*
 * Finds an opcode by comparing names one after another; opcodes skip 18, so a row's position does
 * not give its opcode ("lia" is at index 17 with opcode 19).
 */
#include "befehlstabelle.h"

const TMnemonic befehlstabelle[22] = {
    {"hlt", 1},  {"anz", 2},  {"vzg", 3},  {"ako", 4},  {"lda", 5},  {"abs", 6},
    {"add", 7},  {"sub", 8},  {"spu", 9},  {"vgl", 10}, {"spb", 11}, {"vgr", 12},
    {"vkl", 13}, {"neg", 14}, {"und", 15}, {"cpe", 16}, {"cpa", 17}, {"lia", 19},
    {"ais", 20}, {"siu", 21}, {"rpc", 22}, {"ret", 23},
};

quint16 befehlErsetzen(const QString &mnemonic)
{
    for (const TMnemonic &m : befehlstabelle) {
        if (mnemonic == QLatin1String(m.name))
            return m.opcode;
    }
    return unbekannterBefehl;
}
