// SPDX-License-Identifier: MIT
#ifndef FESTREL_REGIONDATA_P_H
#define FESTREL_REGIONDATA_P_H

#include "holidayparserdriver_p.h"

#include <QFileInfo>
#include <QSharedData>
#include <QString>

#include <memory>

namespace Festrel
{
/**
 * The record behind a HolidayRegion. It is explicitly shared and never
 * copied: every copy of a region points here, and the last one to let go
 * deletes the record and with it the driver (through its virtual destructor).
 * QSharedData supplies the atomic count.
 */
class RegionData : public QSharedData
{
public:
    /** Null when no file was found. */
    std::unique_ptr<HolidayParserDriver> driver;
    /** Empty for a region without a file. */
    QString regionCode;
    /** The located holiday file; empty when none was found or when it is embedded. */
    QFileInfo regionFile;
    /**
     * The file is the library's own resource of regionCode, which exists for
     * the life of the process: nothing asks whether it exists, and its path
     * is EmbeddedBundle::filePath(regionCode).
     */
    bool embedded = false;
};

} // namespace Festrel

#endif
