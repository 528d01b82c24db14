// The window fixtures' lookup of a named child: a missing one ends the test run at once
// with its name, instead of a null pointer crashing somewhere later.
#pragma once

#include <QObject>

template<typename T>
T *kindFinden(const QObject &fenster, const char *name)
{
    T *kind = fenster.findChild<T *>(QLatin1String(name));
    if (!kind)
        qFatal("no child %s", name);
    return kind;
}
