// FluidSynth sequencer devices: a shared synthesizer, one fluid_player per opened clip.
#include "fluidsynth_sequencer.h"

#include "settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

namespace platform {

namespace {

// The game has no log; FluidSynth would otherwise print to the terminal.
void DiscardLogMessage(int, const char*, void*)
{
}

void QuietFluidSynthLog()
{
    for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, DiscardLogMessage, nullptr);
}

// A clip is small; anything bigger is not one of ours and is not read into memory.
constexpr qint64 MaxMidiFileBytes = 8 * 1024 * 1024;

// The clips are mixed to peak well below full scale at this gain.
constexpr double SynthGain = 0.5;

quint32 BigEndian32(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}

quint16 BigEndian16(const QByteArray& b, qsizetype at)
{
    return qFromBigEndian<quint16>(b.constData() + at);
}

} // namespace

bool LooksLikeMidiFile(const QByteArray& bytes)
{
    if (bytes.size() < 14 || !bytes.startsWith("MThd"))
        return false;
    const quint32 headerLength = BigEndian32(bytes, 4);
    if (headerLength < 6 || headerLength > quint32(bytes.size() - 8))
        return false;
    const quint16 format = BigEndian16(bytes, 8);
    const quint16 tracks = BigEndian16(bytes, 10);
    const quint16 division = BigEndian16(bytes, 12);
    if (format > 2 || tracks == 0 || division == 0)
        return false;

    bool sawTrack = false;
    qsizetype at = 8 + qsizetype(headerLength);
    while (at < bytes.size()) {
        if (bytes.size() - at < 8)
            return false;
        const quint32 length = BigEndian32(bytes, at + 4);
        if (length > quint32(bytes.size() - at - 8))
            return false;
        sawTrack = sawTrack || bytes.mid(at, 4) == "MTrk";
        at += 8 + qsizetype(length);
    }
    return sawTrack;
}

// ---- FluidSynthEngine ----

namespace {

// ALSA reports each card it cannot find on the terminal; the game has no log, and a machine
// without sound is told once, in one line of our own.
void DiscardAlsaMessage(const char*, int, const char*, int, const char*, ...)
{
}

class QuietAlsa {
public:
    QuietAlsa() { snd_lib_error_set_handler(&DiscardAlsaMessage); }
    ~QuietAlsa() { snd_lib_error_set_handler(nullptr); }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;
};

// FluidSynth's PulseAudio output calls itself "FluidSynth" to the server; libpulse takes what the
// PULSE_PROP_ variables say on top, so the mixer lists the game under its own name and icon. A
// variable the user has set stays as it is. Set on the user-interface thread before the first
// output opens, as FluidSynth sets its media role.
void AnnounceStream(const FluidSynthEngine::Options::Stream& stream)
{
    const std::pair<const char*, QString> properties[] = {
        {"PULSE_PROP_OVERRIDE_application.name", stream.name},
        {"PULSE_PROP_application.icon_name", stream.iconName},
        {"PULSE_PROP_application.id", stream.applicationId},
    };
    for (const auto& [variable, value] : properties)
        if (!value.isEmpty() && !qEnvironmentVariableIsSet(variable))
            qputenv(variable, value.toUtf8());
}

float Peak(const float* samples, int frames)
{
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

} // namespace

FluidSynthEngine::FluidSynthEngine(Options options) : options_(std::move(options))
{
    QuietFluidSynthLog();
}

FluidSynthEngine::~FluidSynthEngine()
{
    release();
}

void FluidSynthEngine::release()
{
    // The audio output goes first: it is the only other thread that touches the synth.
    if (driver_)
        delete_fluid_audio_driver(driver_);
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
    driver_ = nullptr;
    synth_ = nullptr;
    settings_ = nullptr;
    outputRunning_ = false;
}

QStringList FluidSynthEngine::DefaultSoundFonts(const QString& fromSetting)
{
    QStringList fonts;
    if (!fromSetting.trimmed().isEmpty())
        fonts << fromSetting.trimmed();
    fonts << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")
          << QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")
          << QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");
    return fonts;
}

QStringList FluidSynthEngine::DefaultAudioDrivers()
{
    return {QStringLiteral("pulseaudio"), QStringLiteral("alsa")};
}

bool FluidSynthEngine::Start()
{
    if (state_ != State::Idle)
        return state_ == State::Running;
    state_ = State::Failed;

    settings_ = new_fluid_settings();
    if (!settings_)
        return false;
    // Clip timing follows the rendered samples, offline as well as on a sound card.
    fluid_settings_setstr(settings_, "player.timing-source", "sample");
    fluid_settings_setstr(settings_, "audio.pulseaudio.media-role", options_.stream.role.toUtf8().constData());
    if (options_.audioDrivers.contains(QStringLiteral("pulseaudio")))
        AnnounceStream(options_.stream);
    // A player that reaches FluidSynth's own end would otherwise reset the whole synth, cutting
    // the other device's clip.
    fluid_settings_setint(settings_, "player.reset-synth", 0);
    // FluidSynth's default gain of 0.2 is far quieter than other programs' sound.
    fluid_settings_setnum(settings_, "synth.gain", SynthGain);
    double rate = 44100.0;
    fluid_settings_getnum(settings_, "synth.sample-rate", &rate);
    sampleRate_ = int(rate);
    synth_ = new_fluid_synth(settings_);
    if (!synth_) {
        release();
        return false;
    }

    for (const QString& font : options_.soundFonts) {
        if (!QFileInfo(font).isFile())
            continue;
        if (fluid_synth_sfload(synth_, QFile::encodeName(font).constData(), 1) != FLUID_FAILED) {
            soundFont_ = font;
            break;
        }
    }
    if (soundFont_.isEmpty()) {
        release();
        return false;
    }

    // The first clip follows at once as a rule; the output closes by itself if none does.
    if (!options_.audioDrivers.isEmpty() && !openOutput()) {
        std::fprintf(stderr, "TessoRumba: no audio output could be opened (tried %s); playing without sound.\n",
                     qPrintable(options_.audioDrivers.join(QStringLiteral(", "))));
        release();
        return false;
    }
    state_ = State::Running;
    return true;
}

bool FluidSynthEngine::openOutput()
{
    if (outputRunning_)
        return true;
    {
        std::lock_guard lock(renderLock_);
        quietFrames_ = 0;
        closeAsked_ = false;
    }
    if (!options_.audioDrivers.isEmpty()) {
        // Once a driver has worked, the output is reopened on that one.
        const QStringList drivers = audioDriver_.isEmpty() ? options_.audioDrivers : QStringList{audioDriver_};
        const QuietAlsa quiet;
        for (const QString& name : drivers) {
            if (fluid_settings_setstr(settings_, "audio.driver", name.toLatin1().constData()) != FLUID_OK)
                continue;
            driver_ = new_fluid_audio_driver2(settings_, &FluidSynthEngine::renderForDriver, this);
            if (driver_) {
                audioDriver_ = name;
                break;
            }
        }
        if (!driver_)
            return false;
    }
    outputRunning_ = true;
    ++outputStarts_;
    return true;
}

void FluidSynthEngine::closeOutputIfQuiet()
{
    {
        std::lock_guard lock(renderLock_);
        // A clip may have started since the rendering side asked.
        if (!closeAsked_ || !playing_.empty())
            return;
    }
    // Not under the lock: deleting the driver waits for its thread, which takes the lock to render.
    fluid_audio_driver_t* driver = std::exchange(driver_, nullptr);
    if (driver)
        delete_fluid_audio_driver(driver);
    outputRunning_ = false;
}

int FluidSynthEngine::renderForDriver(void* self, int len, int nfx, float* fx[], int nout, float* out[])
{
    auto* engine = static_cast<FluidSynthEngine*>(self);
    std::lock_guard lock(engine->renderLock_);
    int result;
    if (nfx == 0) {
        // Drivers without separate effect buffers get reverb and chorus mixed into the dry output.
        float* mixed[4] = {out[0], out[1], out[0], out[1]};
        result = fluid_synth_process(engine->synth_, len, 4, mixed, nout, out);
    } else {
        result = fluid_synth_process(engine->synth_, len, nfx, fx, nout, out);
    }
    float peak = 0.0f;
    for (int i = 0; i < nout; ++i)
        peak = std::max(peak, Peak(out[i], len));
    for (int i = 0; i < nfx; ++i)
        peak = std::max(peak, Peak(fx[i], len));
    engine->afterBlock(len, peak);
    return result;
}

void FluidSynthEngine::afterBlock(int frames, float peak)
{
    for (size_t i = 0; i < playing_.size();) {
        Playing& p = playing_[i];
        // The player reads its file at its first step; until then it knows no length.
        if (p.lastTick == 0)
            p.lastTick = fluid_player_get_total_ticks(p.player);
        const bool ended = fluid_player_get_status(p.player) != FLUID_PLAYER_PLAYING
            || (p.lastTick > 0 && fluid_player_get_current_tick(p.player) >= p.lastTick);
        if (!ended) {
            ++i;
            continue;
        }
        // FluidSynth's own end waits for every tail to die away; the clip is over with its last
        // event. The player is left alone: stopping it would release notes on every channel at its
        // next step, the next clip's first notes among them.
        std::function<void()> atEnd = std::move(p.atEnd);
        playing_.erase(playing_.begin() + qsizetype(i));
        if (atEnd)
            atEnd();
    }
    if (tap_)
        tap_(frames, peak);

    if (!playing_.empty() || peak >= SilentLevel || fluid_synth_get_active_voice_count(synth_) > 0) {
        quietFrames_ = 0;
        return;
    }
    quietFrames_ += frames;
    if (!closeAsked_ && quietFrames_ >= long(QuietSecondsBeforeClose * sampleRate_)) {
        closeAsked_ = true;
        QMetaObject::invokeMethod(
            &uiThread_, [this] { closeOutputIfQuiet(); }, Qt::QueuedConnection);
    }
}

fluid_player_t* FluidSynthEngine::NewPlayer(const QByteArray& midiFile)
{
    if (state_ != State::Running)
        return nullptr;
    std::lock_guard lock(renderLock_);
    fluid_player_t* player = new_fluid_player(synth_);
    if (!player)
        return nullptr;
    if (fluid_player_add_mem(player, midiFile.constData(), size_t(midiFile.size())) != FLUID_OK) {
        delete_fluid_player(player);
        return nullptr;
    }
    return player;
}

void FluidSynthEngine::DeletePlayer(fluid_player_t* player)
{
    if (!player)
        return;
    std::lock_guard lock(renderLock_);
    std::erase_if(playing_, [player](const Playing& p) { return p.player == player; });
    delete_fluid_player(player);
}

bool FluidSynthEngine::PlayPlayer(fluid_player_t* player, std::function<void()> atEnd)
{
    if (state_ != State::Running || !player || !openOutput())
        return false;
    std::lock_guard lock(renderLock_);
    if (fluid_player_play(player) != FLUID_OK)
        return false;
    std::erase_if(playing_, [player](const Playing& p) { return p.player == player; });
    playing_.push_back({player, 0, std::move(atEnd)});
    quietFrames_ = 0;
    closeAsked_ = false;
    return true;
}

void FluidSynthEngine::PausePlayer(fluid_player_t* player)
{
    std::lock_guard lock(renderLock_);
    // A player that has come to its end is paused and rewound already.
    if (std::erase_if(playing_, [player](const Playing& p) { return p.player == player; }) > 0)
        fluid_player_stop(player);
}

void FluidSynthEngine::RewindPlayer(fluid_player_t* player)
{
    std::lock_guard lock(renderLock_);
    fluid_player_seek(player, 0);
}

void FluidSynthEngine::CutSound()
{
    if (!synth_)
        return;
    std::lock_guard lock(renderLock_);
    fluid_synth_all_sounds_off(synth_, -1);
}

void FluidSynthEngine::SetBlockTap(std::function<void(int, float)> tap)
{
    std::lock_guard lock(renderLock_);
    tap_ = std::move(tap);
}

void FluidSynthEngine::Render(float* left, float* right, int frames)
{
    if (state_ != State::Running || !options_.audioDrivers.isEmpty()) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return;
    }
    std::lock_guard lock(renderLock_);
    fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1);
    afterBlock(frames, std::max(Peak(left, frames), Peak(right, frames)));
}

int FluidSynthEngine::SampleRate() const
{
    return sampleRate_;
}

// ---- FluidSynthSequencer ----

FluidSynthSequencer::FluidSynthSequencer(std::shared_ptr<FluidSynthEngine> engine, QObject* parent)
    : SequencerDevice(parent), engine_(std::move(engine))
{
}

FluidSynthSequencer::~FluidSynthSequencer()
{
    Close();
}

void FluidSynthSequencer::Open()
{
    Close();
    if (deviceType_.compare(QLatin1String("Sequencer"), Qt::CaseInsensitive) != 0 || fileName_.isEmpty())
        return;

    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxMidiFileBytes)
        return;
    QByteArray bytes = file.readAll();
    if (!LooksLikeMidiFile(bytes))
        return;
    if (!engine_ || !engine_->Start())
        return;
    player_ = engine_->NewPlayer(bytes);
    if (player_) {
        clip_ = std::move(bytes);
        mode_ = Mode::Stopped;
    }
}

void FluidSynthSequencer::Play()
{
    if (mode_ != Mode::Stopped)
        return;
    const quint64 play = ++plays_;
    // Runs on the rendering thread while this device is alive: Close takes the player off the
    // engine before the device goes. The notice then reaches the device as an event.
    auto atEnd = [this, play] {
        QMetaObject::invokeMethod(
            this, [this, play] { clipEnded(play); }, Qt::QueuedConnection);
    };
    if (engine_->PlayPlayer(player_, std::move(atEnd)))
        mode_ = Mode::Playing;
}

void FluidSynthSequencer::Stop()
{
    if (mode_ != Mode::Playing)
        return;
    engine_->PausePlayer(player_);
    engine_->CutSound();
    mode_ = Mode::Stopped;
}

void FluidSynthSequencer::Back()
{
    if (mode_ == Mode::NotOpen)
        return;
    engine_->RewindPlayer(player_);
}

void FluidSynthSequencer::Close()
{
    if (!player_)
        return;
    const bool wasPlaying = mode_ == Mode::Playing;
    engine_->DeletePlayer(player_);
    // Only a playing device may silence the shared synth: the other device's clip may be sounding.
    if (wasPlaying)
        engine_->CutSound();
    player_ = nullptr;
    clip_.clear();
    mode_ = Mode::NotOpen;
}

void FluidSynthSequencer::clipEnded(quint64 play)
{
    if (play != plays_ || mode_ != Mode::Playing)
        return;
    // The spent player goes; the notes it started ring on in the synth. A fresh one waits at the
    // top of the clip, so a later Play starts it again.
    fluid_player_t* fresh = engine_->NewPlayer(clip_);
    engine_->DeletePlayer(player_);
    player_ = fresh;
    mode_ = player_ ? Mode::Stopped : Mode::NotOpen;
    emit PlaybackEnded();
}

// ---- FluidSynthSequencerFactory ----

namespace {

FluidSynthEngine::Options OptionsFromSettings(const SettingsStore* settings)
{
    const QString fromSetting
        = settings ? settings->Read(QStringLiteral("Sound"), QStringLiteral("SoundFont"), QString()) : QString();
    return {FluidSynthEngine::DefaultSoundFonts(fromSetting), FluidSynthEngine::DefaultAudioDrivers()};
}

} // namespace

FluidSynthSequencerFactory::FluidSynthSequencerFactory(const SettingsStore* settings)
    : FluidSynthSequencerFactory(OptionsFromSettings(settings))
{
}

FluidSynthSequencerFactory::FluidSynthSequencerFactory(FluidSynthEngine::Options options)
    : engine_(std::make_shared<FluidSynthEngine>(std::move(options)))
{
}

std::unique_ptr<SequencerDevice> FluidSynthSequencerFactory::Create()
{
    return std::make_unique<FluidSynthSequencer>(engine_);
}

} // namespace platform
