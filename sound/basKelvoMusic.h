// The sound module: the error clip and the solved-puzzle music, picked at random from the MIDI folders.
#pragma once

#include "platform/services.h"

#include <QPointer>
#include <QString>
#include <QStringList>

namespace basKelvoMusic {

/// The module's state for the whole run; the program keeps one instance. It drives the two
/// sequencer devices the play window owns and hands over with StartMusic, listens to their
/// end notices until CloseMusic, and looks only at their modes, never at what a call did.
class KelvoMusic {
public:
    /// Uses the settings store, the file system and the random source of services.
    explicit KelvoMusic(const platform::Services& services);
    ~KelvoMusic();
    KelvoMusic(const KelvoMusic&) = delete;
    KelvoMusic& operator=(const KelvoMusic&) = delete;

    /// Lists both folders (each ending in "/") once at startup; an error ends the listing and keeps
    /// what was found.
    void FindMusicFiles(const QString& wrongFolder, const QString& songFolder);
    /// Attaches the play window's devices and applies the stored on/off choice.
    void StartMusic(platform::SequencerDevice* wrongDevice, platform::SequencerDevice* songDevice);
    /// Closes both devices and lets go of them, then lets pending events run.
    void CloseMusic();
    /// Switches sound on or off and stores the choice.
    void SetSound(bool on);
    bool SoundIsOn() const { return SoundOn; }
    /// A refused drop on the figure board.
    void PlayWrong();
    /// A solved puzzle.
    void PlaySong();

    /// Set when an attached device reports that its clip has ended, so that the next play opens
    /// a fresh clip.
    bool WrongDone = false;
    bool SongDone = false;

    bool MusicReady() const { return musicReady_; }
    bool MusicClosing() const { return musicClosing_; }
    const QStringList& WrongFiles() const { return wrongFiles_; }
    const QStringList& SongFiles() const { return songFiles_; }

private:
    /// Stops listening to the devices and lets go of them.
    void detach();
    void LoadWrong();
    void LoadSong();
    void loadClip(platform::SequencerDevice* device, const QStringList& files, bool& done);

    platform::Services services_;
    QStringList wrongFiles_;
    QStringList songFiles_;
    // The window owns the devices; a window that goes away without CloseMusic leaves null here.
    QPointer<platform::SequencerDevice> wrong_;
    QPointer<platform::SequencerDevice> song_;
    QMetaObject::Connection wrongEnded_;
    QMetaObject::Connection songEnded_;
    bool SoundOn = false;
    bool musicReady_ = false;
    bool musicClosing_ = false;
};

} // namespace basKelvoMusic
