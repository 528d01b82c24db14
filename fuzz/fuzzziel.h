// What every fuzz target of the kit shares: the entry point libFuzzer (or the corpus
// replay) calls with one input, and the input as a QByteArray without a copy.
// Every target builds its objects afresh for each input and keeps nothing: an input
// then frees all it allocates, so libFuzzer's leak check only runs (and it is slow)
// when something really leaks, and a finding replays from its input alone.
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *daten, size_t groesse);

// The input's bytes as a QByteArray that points into them (valid during the call).
inline QByteArray eingabeBytes(const uint8_t *daten, size_t groesse)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(daten), qsizetype(groesse));
}
