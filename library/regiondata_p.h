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
    /** The located holiday file; empty when none was found. */
    QFileInfo regionFile;
    /**
     * The file is one of the library's own resources, which exist for the
     * life of the process: regionFile is never asked whether it exists.
     */
    bool embedded = false;
};

} // namespace Festrel

#endif
