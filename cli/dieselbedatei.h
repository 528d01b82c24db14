// Whether two names lead to one file, for the subcommands that must not write over a
// file they read.
#pragma once

#include <QFileInfo>
#include <QString>

#include <filesystem>

// The same path spelled differently, a symbolic link or a second hard link. False when
// either does not exist.
inline bool dieselbeDatei(const QString &a, const QString &b)
{
    std::error_code fehler;
    return std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(), QFileInfo(b).filesystemFilePath(), fehler);
}
