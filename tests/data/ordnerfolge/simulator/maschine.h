// Fixture of the ordnerfolge check: a header above common, which includes downwards.
#pragma once

#include <zahlen.h>
