// Hands a document to the desktop's default viewer (help documents of both programs).
#pragma once

#include <QString>

// false when no viewer could be started (none configured for the file's type). A viewer
// that starts and then fails is not seen here.
bool desktopOeffnen(const QString &pfad);
