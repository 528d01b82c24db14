// The fonts of the designed layouts of both programs and their stand-ins on this
// platform: Liberation Sans for Arial and for the display's MS Sans Serif, Liberation
// Sans Narrow for Arial Narrow (Nimbus Sans Narrow where that is missing). Sizes are
// pixel heights.
#pragma once

#include <QFont>
#include <QStringList>

// A font of the first family this platform has, in pixels.
inline QFont schrift(const QStringList &familien, int pixel, bool fett)
{
    QFont f;
    f.setFamilies(familien);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// Arial and its stand-ins, for fonts sized in points.
inline QStringList arialFamilien()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")};
}

inline QFont schriftArial(int pixel, bool fett)
{
    return schrift(arialFamilien(), pixel, fett);
}

inline QFont schriftArialNarrow(int pixel, bool fett)
{
    return schrift({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                    QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans")},
                   pixel, fett);
}

inline QFont schriftMsSansSerif(int pixel, bool fett)
{
    return schrift({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"), QStringLiteral("Helvetica")},
                   pixel, fett);
}
