// The sound module.
#include "basKelvoMusic.h"

#include <QCoreApplication>

#include <exception>
#include <limits>

namespace basKelvoMusic {

namespace {

const QString SoundSection = QStringLiteral("Sound");
const QString StatusKey = QStringLiteral("Status");
const QString Sequencer = QStringLiteral("Sequencer");

// The lists carry a 16-bit count.
constexpr qsizetype MaxFilesPerChannel = std::numeric_limits<qint16>::max();

// Adds the files of one channel folder; false when the listing failed.
bool ListChannel(const platform::FileSystem& files, const QString& folder, QStringList& into)
{
    try {
        const QStringList names = files.ListFiles(folder, QStringLiteral("*.*"));
        for (const QString& name : names) {
            if (into.size() >= MaxFilesPerChannel)
                return false;
            into << folder + name;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

KelvoMusic::KelvoMusic(const platform::Services& services) : services_(services)
{
}

KelvoMusic::~KelvoMusic()
{
    detach();
}

void KelvoMusic::FindMusicFiles(const QString& wrongFolder, const QString& songFolder)
{
    wrongFiles_.clear();
    songFiles_.clear();
    if (ListChannel(*services_.files, wrongFolder, wrongFiles_))
        ListChannel(*services_.files, songFolder, songFiles_);
}

void KelvoMusic::StartMusic(platform::SequencerDevice* wrongDevice, platform::SequencerDevice* songDevice)
{
    musicReady_ = true;
    musicClosing_ = false;
    detach();
    wrong_ = wrongDevice;
    song_ = songDevice;
    // A clip that has ended makes the next play open a fresh one.
    if (wrongDevice)
        wrongEnded_ = QObject::connect(wrongDevice, &platform::SequencerDevice::PlaybackEnded, wrongDevice,
                                       [this] { WrongDone = true; });
    if (songDevice)
        songEnded_ = QObject::connect(songDevice, &platform::SequencerDevice::PlaybackEnded, songDevice,
                                      [this] { SongDone = true; });
    LoadWrong();
    LoadSong();
    // Only "False" silences the game: a damaged entry must not keep it quiet for good.
    const QString stored = services_.settings->Read(SoundSection, StatusKey, QStringLiteral("True"));
    SetSound(stored.trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) != 0);
}

void KelvoMusic::CloseMusic()
{
    musicClosing_ = true;
    musicReady_ = false;
    if (wrong_)
        wrong_->Close();
    if (song_)
        song_->Close();
    detach();
    QCoreApplication::processEvents();
}

void KelvoMusic::detach()
{
    QObject::disconnect(wrongEnded_);
    QObject::disconnect(songEnded_);
    wrong_ = nullptr;
    song_ = nullptr;
}

void KelvoMusic::SetSound(bool on)
{
    SoundOn = on;
    if (!on && musicReady_) {
        for (platform::SequencerDevice* device : {wrong_.data(), song_.data()}) {
            if (!device)
                continue;
            device->Stop();
            device->Back();
        }
    }
    services_.settings->Write(SoundSection, StatusKey, on ? QStringLiteral("True") : QStringLiteral("False"));
}

void KelvoMusic::PlayWrong()
{
    // Without attached devices (before StartMusic, after CloseMusic) there is nothing to play on.
    if (!SoundOn || !wrong_ || !song_)
        return;
    if (WrongDone || wrong_->GetMode() == platform::SequencerDevice::Mode::NotOpen)
        LoadWrong();
    if (song_->GetMode() != platform::SequencerDevice::Mode::Stopped)
        song_->Close();
    if (wrong_->GetMode() == platform::SequencerDevice::Mode::Stopped)
        wrong_->Play();
}

void KelvoMusic::PlaySong()
{
    if (!SoundOn || !wrong_ || !song_)
        return;
    if (SongDone || song_->GetMode() == platform::SequencerDevice::Mode::NotOpen)
        LoadSong();
    if (wrong_->GetMode() != platform::SequencerDevice::Mode::Stopped)
        wrong_->Close();
    if (song_->GetMode() == platform::SequencerDevice::Mode::Stopped) {
        song_->Play();
        // The wrong channel was closed or has played; have a fresh clip ready.
        LoadWrong();
    }
}

void KelvoMusic::LoadWrong()
{
    loadClip(wrong_, wrongFiles_, WrongDone);
}

void KelvoMusic::LoadSong()
{
    loadClip(song_, songFiles_, SongDone);
}

void KelvoMusic::loadClip(platform::SequencerDevice* device, const QStringList& files, bool& done)
{
    if (!SoundOn || musicClosing_ || !device)
        return;
    device->Close();
    device->SetDeviceType(Sequencer);
    done = false;
    // An empty channel leaves the device closed, so its plays stay silent.
    if (files.isEmpty())
        return;
    const qsizetype pick
        = qBound<qsizetype>(0, qsizetype(services_.random->Next() * double(files.size())), files.size() - 1);
    device->SetFileName(files[pick]);
    device->Open();
}

} // namespace basKelvoMusic
