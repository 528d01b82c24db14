// Names of the file type, subtype and target system of a version block's fixed part:
// the constant names Windows gives these values. They are identifiers, not user texts,
// so they are not translated.
#pragma once

#include <QString>

#include <optional>

// nullopt for a value without a name.
std::optional<QString> dateiTypName(quint32 typ);
std::optional<QString> dateiUntertypName(quint32 typ, quint32 untertyp);
std::optional<QString> betriebssystemName(quint32 betriebssystem);
