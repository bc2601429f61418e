// The sequencer device double.
#include "fake_sequencer.h"

namespace fakes {

// Keeps a running log of device commands next to a small mode model. A command is logged whether
// or not it takes effect. The mode then moves only from the right state: Open leads to Stopped,
// Play needs Stopped, Stop needs Playing. Set the type and file name before Open, since Open
// judges both.
void Sequencer::SetDeviceType(const QString& type)
{
    deviceType = type;
    log << QStringLiteral("Type ") + type;
}

void Sequencer::SetFileName(const QString& path)
{
    fileName = path;
    log << QStringLiteral("File ") + path;
}

void Sequencer::Open()
{
    log << QStringLiteral("Open");
    // Reset first, so a failed reopen does not leave the earlier file looking open.
    mode = Mode::NotOpen;
    openFile.clear();
    if (deviceType == QLatin1String("Sequencer") && !fileName.isEmpty() && !failingFiles.contains(fileName)) {
        mode = Mode::Stopped;
        openFile = fileName;
    }
}

void Sequencer::Play()
{
    log << QStringLiteral("Play");
    if (mode == Mode::Stopped)
        mode = Mode::Playing;
}

void Sequencer::Stop()
{
    log << QStringLiteral("Stop");
    if (mode == Mode::Playing)
        mode = Mode::Stopped;
}

// Only logged: no play position is modelled, and the mode stays as it is.
void Sequencer::Back()
{
    log << QStringLiteral("Back");
}

void Sequencer::Close()
{
    log << QStringLiteral("Close");
    mode = Mode::NotOpen;
    openFile.clear();
}

void Sequencer::End()
{
    // Set before the signal, so a directly connected slot already sees Stopped.
    mode = Mode::Stopped;
    emit PlaybackEnded();
}

QStringList Sequencer::TakeCommands()
{
    QStringList commands;
    for (const QString& entry : std::as_const(log))
        if (!entry.startsWith(QLatin1String("Type ")) && !entry.startsWith(QLatin1String("File ")))
            commands << entry;
    log.clear();
    return commands;
}

std::unique_ptr<platform::SequencerDevice> SequencerFactory::Create()
{
    auto device = std::make_unique<Sequencer>();
    // This pointer dangles once the caller destroys the device.
    made.push_back(device.get());
    return device;
}

} // namespace fakes
