// The simulator must not reach up into the checking folder.
#include "aufgabe.h"
