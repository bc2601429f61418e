// A sequencer device double: records what it is told, models the mode, and can be made to end.
#pragma once

#include "platform/sequencer_device.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace fakes {

/// Calls are logged as "Type Sequencer", "File <path>", "Open", "Play", ... in order.
/// Open succeeds when the type is "Sequencer", a file name is set and it is not in failingFiles.
class Sequencer final : public platform::SequencerDevice {
    Q_OBJECT
public:
    using platform::SequencerDevice::SequencerDevice;

    void SetDeviceType(const QString& type) override;
    void SetFileName(const QString& path) override;
    void Open() override;
    void Play() override;
    void Stop() override;
    void Back() override;
    void Close() override;
    Mode GetMode() const override { return mode; }

    /// The played clip has ended: the device comes to rest and sends its notice.
    void End();
    /// The log since the last call, then cleared; operations only (no type or file entries).
    QStringList TakeCommands();

    Mode mode = Mode::NotOpen;
    QString deviceType;
    QString fileName;
    /// The file the device has open ("" when not open).
    QString openFile;
    QStringList log;
    QSet<QString> failingFiles;
};

/// Makes fakes::Sequencer devices and keeps a pointer to each (the caller owns them).
class SequencerFactory final : public platform::SequencerFactory {
public:
    std::unique_ptr<platform::SequencerDevice> Create() override;
    std::vector<Sequencer*> made;
};

} // namespace fakes
