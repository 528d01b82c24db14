// The shape of lumbra's microcode, in one place for the sequencer, the microcode file,
// the editor, the drawn data path and the translator of the readable source: how many
// codes and micro-steps, the 18 control signals in the order of a control word, and the
// seven ALU operations in the order of their numbers.
#pragma once

#include <array>

namespace Mikrocode {

constexpr int codes = 30;                        // codes 0..29, one per opcode
constexpr int schritteJeCode = 10;               // micro-steps of code c: addresses 10c .. 10c+9
constexpr int adressen = codes * schritteJeCode; // micro-step addresses 0..299
constexpr int signale = 18;                      // characters of a control word
constexpr int standardAnzahl = 29;               // codes 0..28: the count until a file was read

// The control signals by their position in a control word (1..18).
enum TSignal : int {
    sET = 1, sAT, sPC, sPCI, sPT, sIR, sIT, sAkku, sErg, sErgT,
    sMPCClear, sMPCLoad, sRamRead, sRamWrite, sALU0, sALU1, sALU2, sAnz,
};

// Their names in the same order (index = position - 1): the editor's row titles and the
// names the readable source uses.
inline constexpr std::array<const char *, signale> signalNamen = {
    "ET", "AT", "PC", "PCI", "PT", "IR", "IT", "Akku", "Erg", "ErgT",
    "MPCClear", "MPCLoad", "RamRead", "RamWrite", "ALU0", "ALU1", "ALU2", "Anz",
};
static_assert(signale == sAnz, "one name per signal");

// The ALU operations; operation k (1..7) is aluNamen[k - 1]. A micro-step selects k with
// ALU0 + 2 × ALU1 + 4 × ALU2, 0 selecting none.
inline constexpr std::array<const char *, 7> aluNamen = {"ADD", "SUB", "VGL", "VGR", "VKL", "UND", "NEG"};

} // namespace Mikrocode
