#pragma once

#include "store/disk.h"

#include <QFile>

#include <functional>

#include <memory>
#include <optional>

// The few things that Qt leaves to the operating system. On failure they return false or null, and
// lastError() tells why.
namespace store::platform {

bool syncFile(QFile &file);
bool syncFolder(const QString &path);

std::optional<FileState> state(const QString &path);
// Its mode bits on Linux, whoever runs the program; its read-only attribute on Windows.
bool copyPermissions(const QString &from, const QString &to);

// Unlike QFile::map(), the image neither keeps the file open nor stops it from being renamed.
std::unique_ptr<FileImage> mapFile(const QString &path);

// Where another program cuts a mapped file short, what is gone reads as zeros, and `tell` hears of the file,
// once, from the event loop of `context`'s thread. A mapping is watched between these two calls.
void whenCutShort(QObject *context, std::function<void(const QString &path)> tell);
int watchMapping(const QString &path, std::span<char> bytes);
void unwatchMapping(int watch);

// Held by the process, not by a file: the system lets go of it however the program ends.
class FolderLock
{
public:
    virtual ~FolderLock() = default;
};
std::unique_ptr<FolderLock> lockFolder(const QString &path);

QString lastError();

} // namespace store::platform
