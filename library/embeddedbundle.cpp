// SPDX-License-Identifier: MIT
#include "embeddedbundle_p.h"

#include <QDir>
#include <QSet>
#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE declares the rcc-generated function in the enclosing
// namespace, so it has to be used outside Festrel.
static void registerHolidayCollection()
{
    Q_INIT_RESOURCE(festrelholidays);
}

using namespace Festrel;

QString EmbeddedBundle::directory()
{
    return QStringLiteral(":/org.orvane.festrel/plan2");
}

QString EmbeddedBundle::filePath(const QString &regionCode)
{
    return QLatin1String(":/org.orvane.festrel/plan2/holiday_") + regionCode;
}

// Qt ignores a second registration of the same collection, so a plain flag
// would only cost a redundant call when two threads meet here; but reading
// and writing a plain bool from two threads is a data race, hence call_once.
void EmbeddedBundle::ensureRegistered()
{
    static std::once_flag registered;
    std::call_once(registered, registerHolidayCollection);
}

// The collection is built into the library and never unregistered, so its
// list of files is fixed once it is registered; asking the resource system
// for each region instead costs a tree search and a file information object.
// Only the collection's own files count: a resource registered later under the
// same folder is not an embedded holiday file.
bool EmbeddedBundle::contains(const QString &regionCode)
{
    static const QSet<QString> codes = [] {
        ensureRegistered();
        const QLatin1String prefix("holiday_");
        QSet<QString> names;
        const QStringList files = QDir(directory()).entryList(QDir::Files, QDir::NoSort);
        for (const QString &file : files) {
            if (file.startsWith(prefix)) {
                names.insert(file.mid(prefix.size()));
            }
        }
        return names;
    }();
    return codes.contains(regionCode);
}
