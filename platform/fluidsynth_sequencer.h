// Sequencer devices that play Standard MIDI Files through FluidSynth and its audio output.
#pragma once

#include "platform/sequencer_device.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <mutex>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;
typedef struct _fluid_player_t fluid_player_t;

namespace platform {

class SettingsStore;

/// The one synthesizer the devices of a run share: the soundfont is loaded once and one audio
/// output stream serves every clip. Devices hold it by shared pointer, so it outlives them.
class FluidSynthEngine {
public:
    struct Options {
        /// Soundfont files, tried in order; the first that loads is used.
        QStringList soundFonts;
        /// FluidSynth audio drivers, tried in order. Empty means offline: nothing is sent to a sound
        /// card and audio is pulled with Render (tests, measurements).
        QStringList audioDrivers;
    };

    explicit FluidSynthEngine(Options options);
    ~FluidSynthEngine();
    FluidSynthEngine(const FluidSynthEngine&) = delete;
    FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

    /// Loads the soundfont and opens the audio output on first use. A failure is final for the
    /// run, so a machine without sound costs the attempt once, not at every clip.
    bool Start();
    bool Started() const { return state_ == State::Running; }
    /// The driver that opened ("" offline or before Start), and the soundfont in use.
    QString AudioDriver() const { return audioDriver_; }
    QString SoundFont() const { return soundFont_; }

    /// A player holding a copy of the given MIDI file, at rest at its start; null if not started.
    fluid_player_t* NewPlayer(const QByteArray& midiFile);
    /// Deletes a player; never while a block of audio is being rendered.
    void DeletePlayer(fluid_player_t* player);
    /// Silences every sounding note at once, release tails included.
    void CutSound();
    /// Holds off the audio thread while a player is started, stopped or moved.
    [[nodiscard]] std::unique_lock<std::mutex> HoldRendering() { return std::unique_lock(renderLock_); }

    /// Offline engines only: renders the next frames of stereo audio, as the sound card would pull them.
    void Render(float* left, float* right, int frames);
    int SampleRate() const;

    /// Where Debian installs General MIDI soundfonts, after the one a setting names (if any).
    static QStringList DefaultSoundFonts(const QString& fromSetting = {});
    /// PipeWire serves the PulseAudio one; ALSA for systems without a sound server.
    static QStringList DefaultAudioDrivers();

private:
    enum class State { Idle, Running, Failed };
    static int RenderForDriver(void* self, int len, int nfx, float* fx[], int nout, float* out[]);
    void Release();

    Options options_;
    State state_ = State::Idle;
    QString audioDriver_;
    QString soundFont_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    // Held by the audio thread while it renders and by the UI thread while it adds or deletes a
    // player: FluidSynth forbids deleting a player during rendering.
    std::mutex renderLock_;
};

/// One MIDI file player on the shared engine. Commands and file names are matched without
/// regard to case, as the old multimedia command strings were. The end of a played clip is
/// noticed by a timer on the user-interface thread, which emits PlaybackEnded.
class FluidSynthSequencer final : public SequencerDevice {
    Q_OBJECT
public:
    explicit FluidSynthSequencer(std::shared_ptr<FluidSynthEngine> engine, QObject* parent = nullptr);
    ~FluidSynthSequencer() override;

    void SetDeviceType(const QString& type) override { deviceType_ = type; }
    void SetFileName(const QString& path) override { fileName_ = path; }
    void Command(const QString& command) override;
    Mode GetMode() const override { return mode_; }

    /// How often a playing device looks whether its clip has ended.
    static constexpr int EndWatchIntervalMs = 40;

private:
    void Open();
    void Play();
    void Stop();
    void Back();
    void Close();
    void WatchForEnd();

    std::shared_ptr<FluidSynthEngine> engine_;
    QString deviceType_;
    QString fileName_;
    fluid_player_t* player_ = nullptr;
    Mode mode_ = Mode::NotOpen;
    QTimer endWatch_;
};

/// Makes the program's devices, all on one engine created with the factory and started by the
/// first "Open".
class FluidSynthSequencerFactory final : public SequencerFactory {
public:
    /// The soundfont named by the setting "Sound"/"SoundFont" when there is one, else Debian's;
    /// PulseAudio, then ALSA.
    explicit FluidSynthSequencerFactory(const SettingsStore* settings);
    explicit FluidSynthSequencerFactory(FluidSynthEngine::Options options);

    std::unique_ptr<SequencerDevice> Create() override;
    std::shared_ptr<FluidSynthEngine> Engine() const { return engine_; }

private:
    std::shared_ptr<FluidSynthEngine> engine_;
};

/// True when bytes look like a Standard MIDI File: a header chunk with format 0 to 2, at least one
/// track and a non-zero division, followed by chunks that stay inside the file, one of them a track.
bool LooksLikeMidiFile(const QByteArray& bytes);

} // namespace platform
