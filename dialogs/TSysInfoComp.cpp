/*
 * The default constructor captures this machine's records and passes them to the constructor that
 * stores given records.
 */
#include "TSysInfoComp.h"

TSysInfoComp::TSysInfoComp(QObject *owner)
    : TSysInfoComp(kx::dialogs::SystemRecords::capture(), owner)
{
}

TSysInfoComp::TSysInfoComp(const kx::dialogs::SystemRecords &records, QObject *owner)
    : QObject(owner)
    , m_records(records)
{
    setObjectName(QStringLiteral("SysInfoComp1"));
}
