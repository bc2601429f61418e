// A play window with real boards, reader and sound module on test doubles, plus puzzles the tests write.
#pragma once

#include "kit/window_registry.h"
#include "play/frmMain.h"
#include "puzzlefile/basTiles.h"
#include "puzzlefile/puzzle_format.h"
#include "sound/basKelvoMusic.h"
#include "tests/support/fake_sequencer.h"
#include "tests/support/fakes.h"

#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace play_test {

/// A puzzle whose figure is exactly the cells its pieces cover; throws when pieces overlap.
puzzle_format::PuzzleData MakePuzzle(const std::vector<puzzle_format::PieceRecord>& pieces);
/// Four pieces in awkward orientations (three turns, mirrored), as the end-to-end game uses.
std::vector<puzzle_format::PieceRecord> FourPieces();
void WritePuzzle(const QString& path, const puzzle_format::PuzzleData& data);
void WriteBytes(const QString& path, const QByteArray& bytes);

/// The program's folder is a temporary one with tiles/ copied from the build's data and
/// puzzles/ holding what the tests write; the player's folder is its User/.
class PlayRig {
public:
    PlayRig();
    ~PlayRig();

    /// Loads and shows the play window through the registry, as the program does.
    frmMain* Show();
    /// The loaded play window, or null once it has been unloaded.
    frmMain* Window() const;
    /// Shows the play window, answers the first selection dialog with Cancel and gives the
    /// window back active, the start puzzle on its boards.
    frmMain* ShowAndCancel();
    /// Moves every piece from the panel to its saved cell on the figure board, as if carried
    /// there (the pieces must lie in their saved orientation).
    static void PlaceAll(frmMain* window, const std::vector<puzzle_format::PieceRecord>& records);
    /// The start puzzle the rig writes: one I piece, five cells.
    static std::vector<puzzle_format::PieceRecord> StartPieces();

    QString ProgramFolder() const { return dir_.path(); }
    QString UserFolder() const { return dir_.path() + QStringLiteral("/User"); }
    /// The progress record the play window keeps.
    QString ProgressFile() const { return dir_.path() + QStringLiteral("/Progress/progress.txt"); }
    /// The puzzle left half done that the play window keeps.
    QString PositionFile() const { return dir_.path() + QStringLiteral("/Progress/position.txt"); }
    QString PuzzlePath(const QString& key) const
    {
        return dir_.path() + QStringLiteral("/puzzles/") + key + QStringLiteral(".pzl");
    }
    /// The clips the sound module finds: one per channel.
    QString WrongClip() const;
    QString SongClip() const;

    fakes::TestServices doubles;
    fakes::SequencerFactory sequencers;
    platform::MtRandomSource random{12345};
    platform::Services services;
    std::unique_ptr<basKelvoMusic::KelvoMusic> music;
    WindowRegistry windows;
    std::unique_ptr<basTiles> tiles;
    /// The play window's solve clock reads this.
    int64_t clockMillis = 0;
    int aboutShown = 0;
    /// Runs while the About box would be up.
    std::function<void()> aboutHook;
    int editorsShown = 0;
    int lastWindowUnloaded = 0;
    QPointer<QWidget> editor;

private:
    QTemporaryDir dir_;
};

/// Waits (running events) until a modal widget of type T is active and calls act with it. Fails
/// the running test and closes whatever is modal when none turns up within timeoutMs, so no test
/// is ever left blocked.
template <typename T>
void WhenModal(std::function<void(T*)> act, int timeoutMs = 5000);

/// Polls from a timer, so it also works while a modal dialog runs its own loop.
void WhenModalWidget(std::function<bool(QWidget*)> accept, std::function<void(QWidget*)> act, int timeoutMs);

template <typename T>
void WhenModal(std::function<void(T*)> act, int timeoutMs)
{
    WhenModalWidget([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                    [act](QWidget* w) { act(qobject_cast<T*>(w)); }, timeoutMs);
}

/// The board widget's position of a point given in surface coordinates (inside the frame).
QPoint SurfacePoint(PENTOWINDOW* board, QPoint surfacePos);
/// The first piece of that type on the grid, or null.
std::shared_ptr<PENTO> PieceOfType(const PENTOGRID& grid, int16_t type);
/// The type of the piece the board marks for the keyboard on its grid, -1 for none.
int MarkedType(const PENTOWINDOW* board, const PENTOGRID& grid);

/// Runs events until cond holds or timeoutMs passes; returns cond's last answer.
bool WaitFor(const std::function<bool()>& cond, int timeoutMs = 5000);

/// A modal-dialog watcher failed: set by WhenModalWidget when it gave up.
extern bool ModalWatchTimedOut;
/// Stops every watcher still waiting (the rig does this when it goes away).
void CancelModalWatches();

} // namespace play_test
