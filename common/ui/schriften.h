// The fonts of the designed layouts of both programs and their stand-ins on this
// platform: Liberation Sans for Arial and for the display's MS Sans Serif, Liberation
// Sans Narrow for Arial Narrow (Nimbus Sans Narrow where that is missing). Sizes are
// pixel heights.
#pragma once

#include <QFont>

inline QFont schriftArial(int pixel, bool fett)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

inline QFont schriftArialNarrow(int pixel, bool fett)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                   QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans")});
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

inline QFont schriftMsSansSerif(int pixel, bool fett)
{
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("MS Sans Serif"), QStringLiteral("Helvetica")});
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}
