#pragma once

#include <QString>

#include <stdexcept>

namespace store {

// The one exception of the store. Its message is in Chinese, names the file where there is one, and is
// fit to be shown to the user.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }

    Error(const QString &file, const QString &reason)
        : Error(file + "：" + reason)
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace store
