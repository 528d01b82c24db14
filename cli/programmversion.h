// The version text that the build stored in tk3's own program file (the version block
// that the windows read for their title): "tk3 --version", and the caption the machines
// of tk3 keys, micro and upload build as the windows do.
#pragma once

#include <QString>

// Read once: tk3 is one short run.
QString programmVersion();
