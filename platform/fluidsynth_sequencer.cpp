// FluidSynth sequencer devices: a shared synthesizer, one fluid_player per opened clip.
#include "fluidsynth_sequencer.h"

#include "settings_store.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <fluidsynth.h>

namespace platform {

namespace {

// The game has no log; FluidSynth would otherwise print to the terminal.
void DiscardLogMessage(int, const char*, void*) {}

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
    return (quint32(uchar(b[at])) << 24) | (quint32(uchar(b[at + 1])) << 16) | (quint32(uchar(b[at + 2])) << 8)
        | quint32(uchar(b[at + 3]));
}

quint16 BigEndian16(const QByteArray& b, qsizetype at)
{
    return quint16((uchar(b[at]) << 8) | uchar(b[at + 1]));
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

FluidSynthEngine::FluidSynthEngine(Options options) : options_(std::move(options))
{
    QuietFluidSynthLog();
}

FluidSynthEngine::~FluidSynthEngine()
{
    Release();
}

void FluidSynthEngine::Release()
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
}

QStringList FluidSynthEngine::DefaultSoundFonts(const QString& fromSetting)
{
    QStringList fonts;
    if (!fromSetting.trimmed().isEmpty())
        fonts << fromSetting.trimmed();
    fonts << QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2") << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")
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
    fluid_settings_setstr(settings_, "audio.pulseaudio.media-role", "game");
    // FluidSynth's default gain of 0.2 is far quieter than other programs' sound.
    fluid_settings_setnum(settings_, "synth.gain", SynthGain);
    synth_ = new_fluid_synth(settings_);
    if (!synth_) {
        Release();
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
        Release();
        return false;
    }

    if (!options_.audioDrivers.isEmpty()) {
        for (const QString& name : options_.audioDrivers) {
            if (fluid_settings_setstr(settings_, "audio.driver", name.toLatin1().constData()) != FLUID_OK)
                continue;
            driver_ = new_fluid_audio_driver2(settings_, &FluidSynthEngine::RenderForDriver, this);
            if (driver_) {
                audioDriver_ = name;
                break;
            }
        }
        if (!driver_) {
            Release();
            return false;
        }
    }
    state_ = State::Running;
    return true;
}

int FluidSynthEngine::RenderForDriver(void* self, int len, int nfx, float* fx[], int nout, float* out[])
{
    auto* engine = static_cast<FluidSynthEngine*>(self);
    std::lock_guard lock(engine->renderLock_);
    if (nfx == 0) {
        // Drivers without separate effect buffers get reverb and chorus mixed into the dry output.
        float* mixed[4] = {out[0], out[1], out[0], out[1]};
        return fluid_synth_process(engine->synth_, len, 4, mixed, nout, out);
    }
    return fluid_synth_process(engine->synth_, len, nfx, fx, nout, out);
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
    delete_fluid_player(player);
}

void FluidSynthEngine::CutSound()
{
    if (!synth_)
        return;
    std::lock_guard lock(renderLock_);
    fluid_synth_all_sounds_off(synth_, -1);
}

void FluidSynthEngine::Render(float* left, float* right, int frames)
{
    if (state_ != State::Running || driver_) {
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
        return;
    }
    std::lock_guard lock(renderLock_);
    fluid_synth_write_float(synth_, frames, left, 0, 1, right, 0, 1);
}

int FluidSynthEngine::SampleRate() const
{
    double rate = 44100.0;
    if (settings_)
        fluid_settings_getnum(settings_, "synth.sample-rate", &rate);
    return int(rate);
}

// ---- FluidSynthSequencer ----

FluidSynthSequencer::FluidSynthSequencer(std::shared_ptr<FluidSynthEngine> engine, QObject* parent)
    : SequencerDevice(parent), engine_(std::move(engine))
{
    endWatch_.setInterval(EndWatchIntervalMs);
    connect(&endWatch_, &QTimer::timeout, this, &FluidSynthSequencer::WatchForEnd);
}

FluidSynthSequencer::~FluidSynthSequencer()
{
    Close();
}

void FluidSynthSequencer::Command(const QString& command)
{
    const QString c = command.trimmed().toLower();
    if (c == QLatin1String("open"))
        Open();
    else if (c == QLatin1String("play"))
        Play();
    else if (c == QLatin1String("stop"))
        Stop();
    else if (c == QLatin1String("back"))
        Back();
    else if (c == QLatin1String("close"))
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
    const QByteArray bytes = file.readAll();
    if (!LooksLikeMidiFile(bytes))
        return;
    if (!engine_ || !engine_->Start())
        return;
    player_ = engine_->NewPlayer(bytes);
    if (player_)
        mode_ = Mode::Stopped;
}

void FluidSynthSequencer::Play()
{
    if (mode_ != Mode::Stopped)
        return;
    // After the clip has ended the player starts it again from the top.
    {
        auto hold = engine_->HoldRendering();
        if (fluid_player_play(player_) != FLUID_OK)
            return;
    }
    mode_ = Mode::Playing;
    endWatch_.start();
}

void FluidSynthSequencer::Stop()
{
    if (mode_ != Mode::Playing)
        return;
    endWatch_.stop();
    {
        auto hold = engine_->HoldRendering();
        fluid_player_stop(player_);
    }
    engine_->CutSound();
    mode_ = Mode::Stopped;
}

void FluidSynthSequencer::Back()
{
    if (mode_ == Mode::NotOpen)
        return;
    auto hold = engine_->HoldRendering();
    fluid_player_seek(player_, 0);
}

void FluidSynthSequencer::Close()
{
    endWatch_.stop();
    if (!player_)
        return;
    const bool wasPlaying = mode_ == Mode::Playing;
    if (wasPlaying) {
        auto hold = engine_->HoldRendering();
        fluid_player_stop(player_);
    }
    engine_->DeletePlayer(player_);
    // Only a playing device may silence the shared synth: the other device may be playing.
    if (wasPlaying)
        engine_->CutSound();
    player_ = nullptr;
    mode_ = Mode::NotOpen;
}

void FluidSynthSequencer::WatchForEnd()
{
    if (mode_ != Mode::Playing || fluid_player_get_status(player_) != FLUID_PLAYER_DONE)
        return;
    endWatch_.stop();
    mode_ = Mode::Stopped;
    emit PlaybackEnded();
}

// ---- FluidSynthSequencerFactory ----

namespace {

FluidSynthEngine::Options OptionsFromSettings(const SettingsStore* settings)
{
    const QString fromSetting =
        settings ? settings->Read(QStringLiteral("Sound"), QStringLiteral("SoundFont"), QString()) : QString();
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
