// Fixture of the ordnerfolge check: a second header named like common/zahlen.h.
#pragma once
