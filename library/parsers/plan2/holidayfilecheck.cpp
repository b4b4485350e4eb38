#include "holidayfileproblem_p.h"
#include "holidayparserdriverplan_p.h"

#include <QFile>

using namespace Festrel;

QList<HolidayFileProblem> Festrel::checkHolidayFile(const QString &filePath, int firstYear, int lastYear)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        HolidayFileProblem problem;
        problem.fileName = filePath;
        problem.message = QStringLiteral("cannot read the file: %1").arg(file.errorString());
        return {problem};
    }
    file.close();

    // The constructor's header pass records lexical and syntax errors; the
    // evaluation of every year adds misused Easter or Pascha.
    HolidayParserDriverPlan driver(filePath);
    driver.recordingProblems = true;
    const QDate from(firstYear, 1, 1);
    const QDate to(lastYear, 12, 31);
    if (from.isValid() && to.isValid()) {
        driver.collect(from, to);
    }
    return driver.recordedProblems;
}
