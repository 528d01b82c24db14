// Hands a document to the desktop's default viewer (help documents of both programs).
#pragma once

#include <QString>

// Only the request is made; a viewer that fails to open the file is not reported.
void desktopOeffnen(const QString &pfad);
