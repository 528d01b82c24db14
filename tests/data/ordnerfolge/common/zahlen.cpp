// Fixture of the ordnerfolge check: the lowest folder reaches up to the simulator, in
// angle brackets.
#include "zahlen.h"

#include <QString>
#include <maschine.h>
#include <sys/stat.h>
