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

// A stored value that makes no sense in its field, such as the "*********" that some programs write when a
// number overflows. The message names the file, the record and the field.
class UnreadableValue : public Error
{
public:
    UnreadableValue(const QString &file, const QString &reason, const QString &stored)
        : Error(file, reason)
        , m_stored(stored)
    {
    }

    // What a box or a cell shows in the value's place.
    QString shownInPlace() const { return m_stored.isEmpty() ? "無法讀取" : "無法讀取：" + m_stored; }

private:
    QString m_stored;
};

} // namespace store
