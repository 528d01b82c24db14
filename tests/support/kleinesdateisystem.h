// A tiny file system for tests of saving onto a full disk: a tmpfs of a few pages
// mounted on a folder (needs root; Linux only) and a helper that fills it to the last byte.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A tmpfs of a few pages mounted on a folder for as long as the object lives, so it is
// unmounted however the test function ends.
class TKleinesDateisystem
{
public:
    explicit TKleinesDateisystem(const QString &ordner) : m_ordner(QFile::encodeName(ordner))
    {
        if (::mount("tmpfs", m_ordner.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=0755") == 0)
            m_eingehaengt = true;
        else
            m_grund = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~TKleinesDateisystem()
    {
        if (m_eingehaengt)
            ::umount2(m_ordner.constData(), MNT_DETACH);
    }
    TKleinesDateisystem(const TKleinesDateisystem &) = delete;
    TKleinesDateisystem &operator=(const TKleinesDateisystem &) = delete;

    bool eingehaengt() const { return m_eingehaengt; }
    const QString &grund() const { return m_grund; }

private:
    QByteArray m_ordner;
    bool m_eingehaengt = false;
    QString m_grund;
};

// Writes a file until the file system refuses another byte; true when it is full then.
inline bool fuellen(const QString &pfad)
{
    const QByteArray name = QFile::encodeName(pfad);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray seite(4096, 'f');
    while (::write(fd, seite.constData(), size_t(seite.size())) > 0) {
    }
    while (::write(fd, "f", 1) > 0) {
    }
    const bool voll = errno == ENOSPC;
    ::close(fd);
    struct statvfs info {};
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    return voll && ::statvfs(ordner.constData(), &info) == 0 && info.f_bavail == 0;
}

