// Fixture of the ordnerfolge check: a header of the lowest folder.
#pragma once
