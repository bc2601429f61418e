// A MIDI file player device: the commands and modes the sound module drives.
#pragma once

#include <QObject>
#include <QString>

namespace platform {

/// A sequencer device as the sound module sees it. The operations report nothing back; the
/// module looks only at the mode. PlaybackEnded is emitted on the user-interface thread when a
/// played clip has ended.
class SequencerDevice : public QObject {
    Q_OBJECT
public:
    enum class Mode { NotOpen, Stopped, Playing };

    using QObject::QObject;
    ~SequencerDevice() override = default;

    virtual void SetDeviceType(const QString& type) = 0; ///< always "Sequencer"
    virtual void SetFileName(const QString& path) = 0;
    /// Opens the file of SetFileName (closing what was open); the device stays NotOpen on failure.
    virtual void Open() = 0;
    /// Plays from the current position; only a Stopped device starts.
    virtual void Play() = 0;
    /// Pauses a Playing device where it is.
    virtual void Stop() = 0;
    /// Back to the start of the clip.
    virtual void Back() = 0;
    virtual void Close() = 0;
    virtual Mode GetMode() const = 0;

signals:
    void PlaybackEnded();
};

} // namespace platform

#include <memory>

namespace platform {

/// Makes the sequencer devices a window owns (the FluidSynth player in the program, doubles in tests).
class SequencerFactory {
public:
    virtual ~SequencerFactory() = default;
    virtual std::unique_ptr<SequencerDevice> Create() = 0;
};

} // namespace platform
