// SPDX-License-Identifier: MIT
#ifndef FESTREL_EMBEDDEDBUNDLE_P_H
#define FESTREL_EMBEDDEDBUNDLE_P_H

#include <QString>

namespace Festrel
{
/**
 * The holiday files compiled into the library, one resource directory
 * without subdirectories.
 *
 * The collection registers itself when the library is loaded; ensureRegistered()
 * registers it again at first use, for programs in which that static
 * initialiser did not run (a static link that dropped it, for one).
 */
class EmbeddedBundle
{
public:
    /** ":/org.orvane.festrel/plan2" */
    static QString directory();
    /** ":/org.orvane.festrel/plan2/holiday_" followed by @p regionCode. */
    static QString filePath(const QString &regionCode);
    /**
     * Whether the collection holds "holiday_" followed by @p regionCode: the
     * answer of QFile::exists() for filePath(), from a list of the collection
     * read once per process.
     */
    static bool contains(const QString &regionCode);
    /** Registers the collection once per process; safe to call from any thread. */
    static void ensureRegistered();
};

} // namespace Festrel

#endif
