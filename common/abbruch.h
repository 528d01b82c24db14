// A failure that abandons the user action it happens in. It carries the exact text
// the message box (or the tk3 record) shows; what the action changed before stays changed.
#pragma once

#include <QString>
#include <exception>

class TAbbruch : public std::exception
{
public:
    explicit TAbbruch(QString meldung) : m_meldung(std::move(meldung)), m_utf8(m_meldung.toUtf8()) {}
    const QString &meldung() const { return m_meldung; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_meldung;
    QByteArray m_utf8;
};

// A field or typed number that is not an integer.
class TKonvertierungsFehler : public TAbbruch
{
public:
    using TAbbruch::TAbbruch;
};

// A file that cannot be read or written.
class TDateiFehler : public TAbbruch
{
public:
    using TAbbruch::TAbbruch;
};
