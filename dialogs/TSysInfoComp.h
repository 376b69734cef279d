/*
 * Exposes one SystemRecords snapshot through Qt's property system. Each property getter reads one
 * field of the memory, system or version group, and nothing else reads or writes state. Because
 * the snapshot is a const member set in the constructor, every getter returns the same value for
 * the object's whole life. CONSTANT tells the meta-object system that no change signal exists, so
 * bindings read each property once.
 */
#pragma once
// The system's memory, processor and version records, captured once at construction
// and published as read-only properties (a snapshot, never refreshed). The properties
// have no setter: writing one through setProperty() fails and leaves the live value.
// Memory figures and addresses are 64-bit, so no value is cut at 32 bits.

#include "SystemRecords.h"

#include <QObject>

// Properties can be read by name, for example property("msTotalPhys"), as well as through the
// getters.
class TSysInfoComp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint32 msMemoryLoad READ msMemoryLoad CONSTANT)
    Q_PROPERTY(quint64 msTotalPhys READ msTotalPhys CONSTANT)
    Q_PROPERTY(quint64 msAvailPhys READ msAvailPhys CONSTANT)
    Q_PROPERTY(quint64 msTotalPageFile READ msTotalPageFile CONSTANT)
    Q_PROPERTY(quint64 msAvailPageFile READ msAvailPageFile CONSTANT)
    Q_PROPERTY(quint64 msTotalVirtual READ msTotalVirtual CONSTANT)
    Q_PROPERTY(quint64 msAvailVirtual READ msAvailVirtual CONSTANT)
    Q_PROPERTY(quint16 siProcessorArchitecture READ siProcessorArchitecture CONSTANT)
    Q_PROPERTY(quint32 siPageSize READ siPageSize CONSTANT)
    Q_PROPERTY(quint64 siMinimumApplicationAddress READ siMinimumApplicationAddress CONSTANT)
    Q_PROPERTY(quint64 siMaximumApplicationAddress READ siMaximumApplicationAddress CONSTANT)
    Q_PROPERTY(quint64 siActiveProcessorMask READ siActiveProcessorMask CONSTANT)
    Q_PROPERTY(quint32 siNumberOfProcessors READ siNumberOfProcessors CONSTANT)
    Q_PROPERTY(quint32 siProcessorType READ siProcessorType CONSTANT)
    Q_PROPERTY(quint32 siAllocationGranularity READ siAllocationGranularity CONSTANT)
    Q_PROPERTY(quint16 siProcessorLevel READ siProcessorLevel CONSTANT)
    Q_PROPERTY(quint16 siProcessorRevision READ siProcessorRevision CONSTANT)
    Q_PROPERTY(quint32 osMajorVersion READ osMajorVersion CONSTANT)
    Q_PROPERTY(quint32 osMinorVersion READ osMinorVersion CONSTANT)
    Q_PROPERTY(quint16 osBuildNumber READ osBuildNumber CONSTANT)
    Q_PROPERTY(quint32 osPlatformId READ osPlatformId CONSTANT)
    Q_PROPERTY(QString osCSDVersion READ osCSDVersion CONSTANT)
public:
    // The records of this machine.
    explicit TSysInfoComp(QObject *owner = nullptr);
    // Given records (tests).
    TSysInfoComp(const kx::dialogs::SystemRecords &records, QObject *owner = nullptr);

    // Returns a reference into this object, so it is valid only while the object lives.
    const kx::dialogs::SystemRecords &records() const { return m_records; }

    // Getters prefixed ms read m_records.memory, si read m_records.system, and os read
    // m_records.version. msMemoryLoad is the only 32-bit memory figure.
    quint32 msMemoryLoad() const { return m_records.memory.memoryLoad; }
    quint64 msTotalPhys() const { return m_records.memory.totalPhys; }
    quint64 msAvailPhys() const { return m_records.memory.availPhys; }
    quint64 msTotalPageFile() const { return m_records.memory.totalPageFile; }
    quint64 msAvailPageFile() const { return m_records.memory.availPageFile; }
    quint64 msTotalVirtual() const { return m_records.memory.totalVirtual; }
    quint64 msAvailVirtual() const { return m_records.memory.availVirtual; }
    quint16 siProcessorArchitecture() const { return m_records.system.processorArchitecture; }
    quint32 siPageSize() const { return m_records.system.pageSize; }
    quint64 siMinimumApplicationAddress() const { return m_records.system.minimumApplicationAddress; }
    quint64 siMaximumApplicationAddress() const { return m_records.system.maximumApplicationAddress; }
    quint64 siActiveProcessorMask() const { return m_records.system.activeProcessorMask; }
    quint32 siNumberOfProcessors() const { return m_records.system.numberOfProcessors; }
    quint32 siProcessorType() const { return m_records.system.processorType; }
    quint32 siAllocationGranularity() const { return m_records.system.allocationGranularity; }
    quint16 siProcessorLevel() const { return m_records.system.processorLevel; }
    quint16 siProcessorRevision() const { return m_records.system.processorRevision; }
    quint32 osMajorVersion() const { return m_records.version.majorVersion; }
    quint32 osMinorVersion() const { return m_records.version.minorVersion; }
    quint16 osBuildNumber() const { return m_records.version.buildNumber; }
    quint32 osPlatformId() const { return m_records.version.platformId; }
    // Unlike the other getters, this one returns a reference into m_records rather than a value,
    // so it dies with the object.
    const QString &osCSDVersion() const { return m_records.version.csdVersion; }

private:
    // Being const, the snapshot cannot be changed by any member function after the constructor has
    // initialised it.
    const kx::dialogs::SystemRecords m_records;
};
