// A memory word read back as the instruction the assembler would have translated into it:
// "05.017" is "lda 017", "03.500" "vzg 500", "01.000" "hlt". The RAM table shows it
// beside the cells.
#pragma once

#include <QString>

// The instruction of a cell's text, as a source line writes it: the mnemonic, and for
// every instruction that uses its operand a blank and the three operand digits. Empty
// for a text that is no memory word of the form "NN.NNN" or whose opcode names no
// instruction (0, 18, 24 and above).
QString befehlsText(const QString &zelle);
