// Sequencer devices that play Standard MIDI Files through FluidSynth and its audio output.
#pragma once

#include "platform/sequencer_device.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_audio_driver_t fluid_audio_driver_t;
typedef struct _fluid_player_t fluid_player_t;

namespace platform {

class SettingsStore;

/// The one synthesizer the devices of a run share: the soundfont is loaded once. The audio output
/// runs only while something sounds: a clip starts it, and it closes once the clips have ended and
/// their release tails and the reverb have died away, so an idle game wakes nobody up.
class FluidSynthEngine {
public:
    struct Options {
        /// Soundfont files, tried in order; the first that loads is used.
        QStringList soundFonts;
        /// FluidSynth audio drivers, tried in order. Empty means offline: nothing is sent to a sound
        /// card and audio is pulled with Render (tests, measurements).
        QStringList audioDrivers;
        /// How the sound server's mixer shows the output: the program's name, its icon and desktop
        /// entry, and the role by which a desktop files its volume.
        struct Stream {
            QString name = QStringLiteral("TessoRumba");
            QString iconName = QStringLiteral("tessorumba");
            QString applicationId = QStringLiteral("org.example.TessoRumba");
            QString role = QStringLiteral("game");
        } stream;
    };

    explicit FluidSynthEngine(Options options);
    ~FluidSynthEngine();
    FluidSynthEngine(const FluidSynthEngine&) = delete;
    FluidSynthEngine& operator=(const FluidSynthEngine&) = delete;

    /// Loads the soundfont and tries the audio output on first use. A failure is final for the
    /// run, so a machine without sound costs the attempt once, not at every clip; it is told on
    /// the terminal in one line.
    bool Start();
    bool Started() const { return state_ == State::Running; }
    /// The driver that opened ("" offline or before Start), and the soundfont in use.
    QString AudioDriver() const { return audioDriver_; }
    QString SoundFont() const { return soundFont_; }

    /// A player holding a copy of the given MIDI file, at rest at its start; null if not started.
    fluid_player_t* NewPlayer(const QByteArray& midiFile);
    /// Deletes a player; never while a block of audio is being rendered.
    void DeletePlayer(fluid_player_t* player);

    /// Starts a player from where it stands, with the audio output. atEnd runs once, on the thread
    /// that renders and within the block, when the player has sent the last event of its file. The
    /// player is then spent: the sound it started rings on, and it is to be deleted.
    bool PlayPlayer(fluid_player_t* player, std::function<void()> atEnd);
    /// Pauses a player where it stands; its atEnd will not run.
    void PausePlayer(fluid_player_t* player);
    /// Moves a player back to the start of its file.
    void RewindPlayer(fluid_player_t* player);
    /// Silences every sounding note at once, release tails included.
    void CutSound();

    /// True while the audio output runs; offline, while a player plays or sound is dying away.
    bool OutputRunning() const { return outputRunning_; }
    /// How often the audio output has been started in this run (the probe of Start included).
    int OutputStarts() const { return outputStarts_; }
    /// Called on the rendering thread after each block with its length and peak level (measurements).
    void SetBlockTap(std::function<void(int frames, float peak)> tap);

    /// Offline engines only: renders the next frames of stereo audio, as the sound card would pull them.
    void Render(float* left, float* right, int frames);
    int SampleRate() const;

    /// Where Debian installs General MIDI soundfonts, after the one a setting names (if any):
    /// default-GM.sf2, the one Debian's alternatives choose, before the packages' own names.
    static QStringList DefaultSoundFonts(const QString& fromSetting = {});
    /// PipeWire serves the PulseAudio one; ALSA for systems without a sound server.
    static QStringList DefaultAudioDrivers();

    /// Below this peak a block counts as silent: under one step of 16-bit audio.
    static constexpr float SilentLevel = 3.0e-5f;
    /// How much silence is rendered after the last sound before the output closes: more than any
    /// driver keeps buffered, so nothing audible is cut off.
    static constexpr double QuietSecondsBeforeClose = 0.3;

private:
    enum class State { Idle, Running, Failed };
    struct Playing {
        fluid_player_t* player;
        int lastTick; // 0 until the player has loaded its file
        std::function<void()> atEnd;
    };
    static int renderForDriver(void* self, int len, int nfx, float* fx[], int nout, float* out[]);
    bool openOutput();
    void closeOutputIfQuiet();
    void afterBlock(int frames, float peak);
    void release();

    Options options_;
    State state_ = State::Idle;
    QString audioDriver_;
    QString soundFont_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr; // touched on the user-interface thread only
    bool outputRunning_ = false;
    int outputStarts_ = 0;
    int sampleRate_ = 44100;
    // Lives on the user-interface thread: the rendering side posts "the output may close" to it.
    QObject uiThread_;
    // Held by the audio thread while it renders and by the UI thread while it starts, stops or
    // deletes a player: FluidSynth forbids deleting a player during rendering. Guards the members below.
    std::mutex renderLock_;
    std::vector<Playing> playing_;
    std::function<void(int, float)> tap_;
    long quietFrames_ = 0;
    bool closeAsked_ = false;
};

/// One MIDI file player on the shared engine. The device type is matched without regard to
/// case, as the old multimedia device names were. A played clip ends with the last
/// event of its file, not when its release tails have died away: PlaybackEnded is posted from the
/// rendering side to the user-interface thread then, and a new clip may start while the tail rings.
class FluidSynthSequencer final : public SequencerDevice {
    Q_OBJECT
public:
    explicit FluidSynthSequencer(std::shared_ptr<FluidSynthEngine> engine, QObject* parent = nullptr);
    ~FluidSynthSequencer() override;

    void SetDeviceType(const QString& type) override { deviceType_ = type; }
    void SetFileName(const QString& path) override { fileName_ = path; }
    void Open() override;
    void Play() override;
    void Stop() override;
    void Back() override;
    void Close() override;
    Mode GetMode() const override { return mode_; }

private:
    void clipEnded(quint64 play);

    std::shared_ptr<FluidSynthEngine> engine_;
    QString deviceType_;
    QString fileName_;
    fluid_player_t* player_ = nullptr;
    QByteArray clip_; // the open file, for a fresh player after each end
    Mode mode_ = Mode::NotOpen;
    // Counts the plays, so that the end notice of an earlier play is not taken for this one's.
    quint64 plays_ = 0;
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
