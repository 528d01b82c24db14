// A seam for the tests of saving: makes the kit's one writer (zeilenSchreiben) fail at a
// chosen step as if the system had answered there with an error number. The failure
// paths of a full disk (old file kept, no new or temporary file left, the message naming
// file and reason) then run for every user, not only for root with a tiny tmpfs. The
// programs never set it.
#pragma once

#include <optional>

// The steps of a save, in their order.
enum class TSchreibSchritt {
    Oeffnen,       // create the temporary file beside the target
    Schreiben,     // hand the bytes to the file
    Leeren,        // flush Qt's buffer into the file (where a small file really is written)
    Sichern,       // bring the data to the disk (fsync)
    Festschreiben, // put the temporary file in the target's place (commit)
};

struct TSchreibStoerung
{
    TSchreibSchritt schritt;
    int fehlerNummer; // the errno the step "fails" with; 0 for a failure without one
};

// While an object lives, every save fails at its step instead of doing it; the steps
// before run for real. One at a time; the writer is used from one thread.
class TSchreibStoerungAktiv
{
public:
    explicit TSchreibStoerungAktiv(TSchreibStoerung stoerung);
    ~TSchreibStoerungAktiv();
    TSchreibStoerungAktiv(const TSchreibStoerungAktiv &) = delete;
    TSchreibStoerungAktiv &operator=(const TSchreibStoerungAktiv &) = delete;
};
