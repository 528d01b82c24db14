/*
 * Turns numeric codes from the fixed part into constant names by scanning small compile-time
 * tables. The subtype is looked up in a table chosen by the file type, because the same number
 * means different things for drivers and fonts. A value missing from its table gives nullopt, so
 * callers must be ready for codes without a name.
 */
#include "versionsnamen.h"

#include <span>

namespace {

struct Name
{
    quint32 wert;
    const char *name;
};

constexpr Name dateiTypen[] = {
    {0, "VFT_UNKNOWN"}, {1, "VFT_APP"}, {2, "VFT_DLL"}, {3, "VFT_DRV"},
    {4, "VFT_FONT"},    {5, "VFT_VXD"}, {7, "VFT_STATIC_LIB"},
};

constexpr quint32 typTreiber = 3;
constexpr quint32 typSchrift = 4;

constexpr Name treiberArten[] = {
    {0, "VFT2_UNKNOWN"},         {1, "VFT2_DRV_PRINTER"}, {2, "VFT2_DRV_KEYBOARD"},
    {3, "VFT2_DRV_LANGUAGE"},    {4, "VFT2_DRV_DISPLAY"}, {5, "VFT2_DRV_MOUSE"},
    {6, "VFT2_DRV_NETWORK"},     {7, "VFT2_DRV_SYSTEM"},  {8, "VFT2_DRV_INSTALLABLE"},
    {9, "VFT2_DRV_SOUND"},       {10, "VFT2_DRV_COMM"},
};

// Has no entry for 0: a font with subtype 0 gives nullopt, while a driver with subtype 0 gives
// "VFT2_UNKNOWN".
constexpr Name schriftArten[] = {
    {1, "VFT2_FONT_RASTER"}, {2, "VFT2_FONT_VECTOR"}, {3, "VFT2_FONT_TRUETYPE"},
};

// Matched as whole values, not by halves: 0x40004 has its own entry, but 0x20003 gives nullopt
// although 0x20000 and 0x00003 are both listed.
constexpr Name betriebssysteme[] = {
    {0x00000, "VOS_UNKNOWN"},       {0x00001, "VOS__WINDOWS16"},    {0x00002, "VOS__PM16"},
    {0x00003, "VOS__PM32"},         {0x00004, "VOS__WINDOWS32"},    {0x10000, "VOS_DOS"},
    {0x10001, "VOS_DOS_WINDOWS16"}, {0x10004, "VOS_DOS_WINDOWS32"}, {0x20000, "VOS_OS216"},
    {0x20002, "VOS_OS216_PM16"},    {0x30000, "VOS_OS232"},         {0x30003, "VOS_OS232_PM32"},
    {0x40000, "VOS_NT"},            {0x40004, "VOS_NT_WINDOWS32"},
};

std::optional<QString> nachschlagen(std::span<const Name> tabelle, quint32 wert)
{
    for (const Name &n : tabelle) {
        if (n.wert == wert)
            return QString::fromLatin1(n.name);
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> dateiTypName(quint32 typ)
{
    return nachschlagen(dateiTypen, typ);
}

std::optional<QString> dateiUntertypName(quint32 typ, quint32 untertyp)
{
    // Only drivers and fonts have named subtypes.
    if (typ == typTreiber)
        return nachschlagen(treiberArten, untertyp);
    if (typ == typSchrift)
        return nachschlagen(schriftArten, untertyp);
    return std::nullopt;
}

std::optional<QString> betriebssystemName(quint32 betriebssystem)
{
    return nachschlagen(betriebssysteme, betriebssystem);
}
